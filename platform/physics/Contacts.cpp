#include "platform/physics/PhysicsWorld.h"

void PhysicsWorld::collect(std::vector<Pair>& out) {
    out.reserve(pairs_.size() + 8);
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        auto* h0 = static_cast<Host*>(m->getBody0()->getUserPointer());
        auto* h1 = static_cast<Host*>(m->getBody1()->getUserPointer());
        // An object without a host has no collider to report.
        if (!h0 || !h1) continue;
        bool trigger = h0->kind == HostKind::Trigger || h1->kind == HostKind::Trigger;
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // A trigger reports real overlap only, not the near miss Bullet keeps as a contact.
            if (trigger && pt.getDistance() >= 0) continue;
            // The index picks the collider within a host that carries several, so one manifold can
            // yield more than one pair.
            ColliderRecord* c0 = h0->colliderAt(pt.m_index0);
            ColliderRecord* c1 = h1->colliderAt(pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Colliders of the same body are not reported against each other. The null test
            // matters: two colliders without a body share a null owner but are still different
            // things.
            if (c0->owner && c0->owner == c1->owner) continue;
            // Bullet may list the two bodies in either order. The lower serial becomes a, so
            // serials 7 and 3 give the key {3, 7} both ways and the pair is recognised in the next
            // step.
            bool swap = c1->serial < c0->serial;
            ColliderRecord* a = swap ? c1 : c0;
            ColliderRecord* b = swap ? c0 : c1;
            PairKey key{a->serial, b->serial};
            Pair* p = nullptr;
            // Points of one manifold arrive together, so looking at the last four entries finds
            // most repeats cheaply. A repeat missed here becomes a second entry, which the merge
            // after the sort joins.
            for (auto it = out.rbegin(); it != out.rend() && it - out.rbegin() < 4; ++it)
                if (it->key == key) {
                    p = &*it;
                    break;
                }
            if (!p) {
                out.push_back({});
                p = &out.back();
                if (!spareContacts_.empty()) {
                    p->contacts = std::move(spareContacts_.back());
                    spareContacts_.pop_back();
                }
                p->key = key;
                p->a = a;
                p->b = b;
                p->trigger = trigger;
                p->bodyA = a->owner ? a->owner->body->gameObject() : nullptr;
                p->bodyB = b->owner ? b->owner->body->gameObject() : nullptr;
                p->velocityA = a->owner ? a->owner->velocityBefore : Vec3{};
                p->velocityB = b->owner ? b->owner->velocityBefore : Vec3{};
            }
            // For a trigger the pair's existence is enough; it carries no points and no impulse.
            if (trigger) continue;
            // Bullet's normal points from body1 toward body0.
            Vec3 normal = vec(pt.m_normalWorldOnB);
            // After this the normal points toward a, whichever body a came from, so normal times
            // impulse is the push that a received.
            if (swap) normal = -normal;
            p->contacts.push_back({vec(pt.m_positionWorldOnB), normal, pt.getDistance()});
            p->impulseOnA += normal * pt.getAppliedImpulse();
        }
    }
    // Brings equal keys together for the merge below and gives deliver the order it walks by.
    std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    // The same two colliders in several manifolds (compound shapes) are one pair.
    std::size_t w = 0;
    // Compacts in place: r reads and w counts the pairs kept. Keys 1, 1, 2 become 1, 2: the second
    // 1 is added to out[0], 2 moves to out[1], and w ends at 2. The test on w and r avoids moving
    // a pair onto itself.
    for (std::size_t r = 0; r < out.size(); ++r) {
        if (w > 0 && out[w - 1].key == out[r].key) {
            Pair& into = out[w - 1];
            into.contacts.insert(into.contacts.end(), out[r].contacts.begin(), out[r].contacts.end());
            into.impulseOnA += out[r].impulseOnA;
            continue;
        }
        if (w != r) out[w] = std::move(out[r]);
        ++w;
    }
    out.resize(w);
}

void PhysicsWorld::deliver(std::vector<Pair>& current) {
    struct Event {
        Pair* pair;
        Phase phase;
        Quiet quiet;
    };
    std::vector<Pair> previous = std::move(pairs_);
    // Events point into previous and current, so neither list may change size until the last
    // handler has returned.
    std::vector<Event> events;
    events.reserve(current.size() + previous.size());
    std::size_t i = 0, j = 0;
    // Walks two sorted lists side by side. With {3,7}, {4,9} before and {4,9}, {5,6} now, {3,7}
    // exits, {4,9} stays and {5,6} enters. An unsorted list would turn lasting contacts into false
    // exits and enters.
    while (i < previous.size() || j < current.size()) {
        if (j == current.size() || (i < previous.size() && previous[i].key < current[j].key)) {
            events.push_back({&previous[i++], Phase::Exit, {}});
        } else if (i == previous.size() || current[j].key < previous[i].key) {
            events.push_back({&current[j++], Phase::Enter, {}});
        } else {
            // Stay uses the new pair, as its contacts and impulse belong to this step; the old one
            // is only stepped over.
            events.push_back({&current[j], Phase::Stay, {}});
            ++i;
            ++j;
        }
    }
    // What was destroyed before this step hears nothing; what a handler destroys during
    // it still hears the rest of the step, as it is still there until the frame ends.
    for (Event& e : events) e.quiet = quietNow(*e.pair);
    // Game code runs from here on: it may destroy, disable or create anything. Records
    // only go away in onDestroy or destructors, which never run inside a step.
    for (Event& e : events) deliverPair(*e.pair, e.phase, nullptr, e.quiet);
    // The next step needs only the key and the objects of a pair. Clearing keeps the buffer's
    // capacity, which is handed on when the pair becomes a previous one.
    for (Pair& p : current) p.contacts.clear();
    // Their buffers serve the next step's pairs.
    for (Pair& p : previous)
        if (p.contacts.capacity() > 0) {
            p.contacts.clear();
            spareContacts_.push_back(std::move(p.contacts));
        }
    previous.clear();
    spareList_ = std::move(previous);
    // Stored only now, so pairs_ is empty while handlers run.
    pairs_ = std::move(current);
}

namespace {
template <class F> void toComponents(GameObject* o, const Quiet& quiet, F&& f) {
    // Checked when the object's turn comes, so one that an earlier handler deactivated is skipped,
    // while quiet was settled before the first handler ran.
    if (!o || quiet.has(o) || !Engine::isAlive(o) || !o->activeInHierarchy()) return;
    // By index: a handler may add components.
    auto& list = EngineAccess::components(*o);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!EngineAccess::destroyed(*list[i])) f(*list[i]);
}

// The collider's object and, if different, its body's.
template <class F> void toSide(ColliderRecord* self, GameObject* body, const Quiet& quiet, F&& f) {
    GameObject* own = self->collider->gameObject();
    toComponents(own, quiet, f);
    if (body && body != own) toComponents(body, quiet, f);
}
} // namespace

void PhysicsWorld::deliverPair(Pair& p, Phase phase, const ColliderRecord* gone, Quiet quiet) {
    GameObject* bodyA = p.bodyA.get();
    GameObject* bodyB = p.bodyB.get();
    if (p.trigger) {
        auto side = [&](ColliderRecord* self, GameObject* selfBody, ColliderRecord* other) {
            // The collider passed as gone hears nothing, but the other side is still told. deliver
            // passes null, so both sides hear.
            if (self == gone) return;
            Collider& o = *other->collider;
            const ContactHook hook = phase == Phase::Enter  ? TriggerEnterHook
                                     : phase == Phase::Stay ? TriggerStayHook
                                                            : TriggerExitHook;
            toSide(self, selfBody, quiet, [&](Component& c) {
                if (!EngineAccess::hasContactHook(c, hook)) return;
                if (phase == Phase::Enter)
                    c.onTriggerEnter(o);
                else if (phase == Phase::Stay)
                    c.onTriggerStay(o);
                else
                    c.onTriggerExit(o);
            });
        };
        side(p.a, bodyA, p.b);
        side(p.b, bodyB, p.a);
        return;
    }
    Collision col;
    // The contacts are lent to col, not copied, and returned at the end. An exit has none to lend
    // and leaves impulse and relative velocity at their defaults.
    if (phase != Phase::Exit) col.contacts = std::move(p.contacts);
    auto side = [&](ColliderRecord* self, GameObject* selfBody, ColliderRecord* other, GameObject* otherBody,
                    bool isA) {
        if (self == gone) return;
        col.collider = other->collider;
        col.rigidbody = otherBody ? otherBody->getComponent<RigidBody>() : nullptr;
        if (phase != Phase::Exit) {
            col.impulse = isA ? p.impulseOnA : -p.impulseOnA;
            // The other side's velocity minus one's own: with a at 2 and b at -3, a sees -5 and b
            // sees 5.
            col.relativeVelocity = isA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
        }
        const ContactHook hook = phase == Phase::Enter  ? CollisionEnterHook
                                 : phase == Phase::Stay ? CollisionStayHook
                                                        : CollisionExitHook;
        toSide(self, selfBody, quiet, [&](Component& c) {
            if (!EngineAccess::hasContactHook(c, hook)) return;
            if (phase == Phase::Enter)
                c.onCollisionEnter(col);
            else if (phase == Phase::Stay)
                c.onCollisionStay(col);
            else
                c.onCollisionExit(col);
        });
    };
    side(p.a, bodyA, p.b, bodyB, true);
    // The same contacts seen from b.
    for (auto& c : col.contacts) c.normal = -c.normal;
    // Both sides share col, so b must come second: the normals have just been turned round for it.
    // They stay turned when the contacts go back to the pair.
    side(p.b, bodyB, p.a, bodyA, false);
    if (phase != Phase::Exit) p.contacts = std::move(col.contacts);
}

// ---------------------------------------------------------------- raycast

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                bool hitTriggers) {
    Vec3 dir = direction.normalized();
    if (dir == Vec3{} || !(maxDistance > 0)) return std::nullopt;
    float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    sync();
    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        Closest(const btVector3& from, const btVector3& to, bool triggers)
            : ClosestRayResultCallback(from, to), triggers_(triggers) {
            m_collisionFilterGroup = AllCategories;
            m_collisionFilterMask = AllCategories;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (!triggers_ && o) {
                const auto* h = static_cast<const Host*>(o->getUserPointer());
                if (h && h->kind == HostKind::Trigger) return false;
            }
            return ClosestRayResultCallback::needsCollision(proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            child_ = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
        }
        bool triggers_;
        int child_ = -1;
    };
    btVector3 from = bt(origin), to = bt(origin + dir * reach);
    Closest cb(from, to, hitTriggers);
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) return std::nullopt;
    auto* h = static_cast<Host*>(cb.m_collisionObject->getUserPointer());
    ColliderRecord* c = h ? h->colliderAt(cb.child_) : nullptr;
    if (!c) return std::nullopt;
    RaycastHit hit;
    hit.collider = c->collider;
    hit.rigidbody = c->owner ? c->owner->body : nullptr;
    hit.point = vec(cb.m_hitPointWorld);
    hit.normal = vec(cb.m_hitNormalWorld).normalized();
    hit.distance = cb.m_closestHitFraction * reach;
    return hit;
}
