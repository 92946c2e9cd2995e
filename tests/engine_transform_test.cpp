// Transforms and the math under them: Euler degrees, local axes, parents with rotation
// and scale, translate and rotate in local or world space.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/services/Log.h"

#include <gtest/gtest.h>

namespace {

// Each component is checked on its own with an absolute tolerance, and a failure does not stop the
// test, so one wrong vector reports all of its bad axes by letter. Angles get no special
// treatment: 359.999 and 0 count as far apart, so expected angles must be given in the range the
// engine returns.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << "x";
    EXPECT_NEAR(a.y, b.y, eps) << "y";
    EXPECT_NEAR(a.z, b.z, eps) << "z";
}

class TransformFixture : public ::testing::Test {
protected:
    // The tests never destroy the objects they create; they rely on the reset before and after
    // each one. Capture has to be running before the test body, because the reparenting test reads
    // the log.
    void SetUp() override {
        Engine::reset();
        Log::startCapture();
    }
    void TearDown() override {
        Engine::reset();
        Log::stopCapture();
    }
};

// The expected axes are world directions, and the table's initialisers follow the member order:
// forward, right, up.
struct AxesCase {
    const char* name;
    Vec3 euler;
    Vec3 forward, right, up;
};

class TransformAxes : public TransformFixture, public ::testing::WithParamInterface<AxesCase> {};

TEST_P(TransformAxes, LocalAxesFollowEulerDegrees) {
    const AxesCase& c = GetParam();
    auto* o = GameObject::create("a");
    o->transform().setEulerAngles(c.euler);
    expectNear(o->transform().forward(), c.forward);
    expectNear(o->transform().right(), c.right);
    expectNear(o->transform().up(), c.up);
}

// Positive yaw turns +z towards +x, positive pitch turns +z towards -y, and positive roll turns +x
// towards +y. The last case pins the order: pitch is applied inside the yaw, so forward ends
// pointing down. Pitching about the world x axis after the yaw would leave forward at +x.
INSTANTIATE_TEST_SUITE_P(
    Transform, TransformAxes,
    ::testing::Values(AxesCase{"identity", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                      AxesCase{"yaw90", {0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                      AxesCase{"yaw180", {0, 180, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                      AxesCase{"pitch90", {90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                      AxesCase{"roll90", {0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
                      AxesCase{"yawThenPitch", {90, 90, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EulerCase {
    const char* name;
    Vec3 in, out;
};

class TransformEuler : public TransformFixture, public ::testing::WithParamInterface<EulerCase> {};

// Checks the conversion twice, on the bare quaternion and through a transform's local rotation.
// The tolerance is wider than the default because the angles are recovered from the quaternion, in
// degrees.
TEST_P(TransformEuler, QuaternionGivesBackEulerDegreesInRange) {
    const EulerCase& c = GetParam();
    expectNear(Quat::euler(c.in).eulerAngles(), c.out, 2e-3f);
    auto* o = GameObject::create("a");
    o->transform().setLocalEulerAngles(c.in);
    expectNear(o->transform().localEulerAngles(), c.out, 2e-3f);
}

// Angles come back in 0 to 360: -90 becomes 270, 450 becomes 90, and a pitch of -30 becomes 330.
// No case has a pitch of 90, where yaw and roll share an axis and the three angles are no longer
// unique.
INSTANTIATE_TEST_SUITE_P(Transform, TransformEuler,
                         ::testing::Values(EulerCase{"zero", {0, 0, 0}, {0, 0, 0}},
                                           EulerCase{"mixed", {10, 20, 30}, {10, 20, 30}},
                                           EulerCase{"negativeYawWraps", {0, -90, 0}, {0, 270, 0}},
                                           EulerCase{"overFullTurnWraps", {0, 450, 0}, {0, 90, 0}},
                                           EulerCase{"negativePitch", {-30, 45, 0}, {330, 45, 0}},
                                           EulerCase{"allThree", {350, 200, 5}, {350, 200, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

using TransformHierarchy = TransformFixture;

TEST_F(TransformHierarchy, ChildWorldPositionGoesThroughParentRotationAndScale) {
    auto* parent = GameObject::create("p");
    parent->transform().setPosition({1, 2, 3});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    auto* child = GameObject::create("c", &parent->transform());
    child->transform().setLocalPosition({1, 0, 0});
    // Scale first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), the yaw turns it
    // to (0, 0, -2), and adding (1, 2, 3) gives (1, 2, 1).
    expectNear(child->transform().position(), {1, 2, 1});
    expectNear(child->transform().eulerAngles(), {0, 90, 0});
    expectNear(child->transform().lossyScale(), {2, 2, 2});

    child->transform().setLocalEulerAngles({0, 90, 0});
    expectNear(child->transform().eulerAngles(), {0, 180, 0});
    expectNear(child->transform().forward(), {0, 0, -1});

    // A grandchild: through both.
    auto* g = GameObject::create("g", &child->transform());
    g->transform().setLocalPosition({0, 0, 1});
    // The child's yaw takes (0, 0, 1) to (1, 0, 0), the parent doubles it and turns it to (0, 0,
    // -2), and the child's world position is added.
    expectNear(g->transform().position(), Vec3{1, 2, 1} + Vec3{0, 0, -2});

    // Setting the world position writes the local one back through the parents.
    g->transform().setPosition({0, 0, 0});
    expectNear(g->transform().position(), {0, 0, 0});
    // The inverse must undo the steps in reverse order. (3, 4, 5) goes out to (11, 10, -3) and has
    // to come back unchanged.
    expectNear(parent->transform().inverseTransformPoint(parent->transform().transformPoint({3, 4, 5})),
               {3, 4, 5});
}

TEST_F(TransformHierarchy, ReparentingKeepsTheWorldPlaceUnlessTold) {
    auto* parent = GameObject::create("p");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    auto* o = GameObject::create("o");
    o->transform().setPosition({10, 0, 5});
    o->transform().setParent(&parent->transform());
    expectNear(o->transform().position(), {10, 0, 5});
    expectNear(o->transform().eulerAngles(), {0, 0, 0});
    // The world offset from the parent is (0, 0, 5); undoing the parent's 90 degree yaw turns it
    // into (-5, 0, 0).
    expectNear(o->transform().localPosition(), {-5, 0, 0});

    // With false the local values are kept instead, so without a parent the local (-5, 0, 0)
    // becomes the world position. The old parent must also drop the object from its children.
    o->transform().setParent(nullptr, false);
    expectNear(o->transform().position(), {-5, 0, 0});
    EXPECT_EQ(parent->transform().childCount(), 0);

    // An object cannot go under its own child.
    o->transform().setParent(&parent->transform());
    // The refused call changes nothing and leaves a message in the log. The object has to be back
    // under the parent first, or there would be no cycle to refuse.
    parent->transform().setParent(&o->transform());
    EXPECT_EQ(parent->transform().parent(), nullptr);
    EXPECT_TRUE(Log::contains("setParent"));
}

TEST_F(TransformHierarchy, TranslateInLocalOrWorldSpace) {
    auto* o = GameObject::create("a");
    o->transform().setEulerAngles({0, 90, 0});
    o->transform().translate({0, 0, 1}); // along its own forward, which is world right
    expectNear(o->transform().position(), {1, 0, 0});
    o->transform().translate({0, 0, 1}, Space::World);
    expectNear(o->transform().position(), {1, 0, 1});
    // Two units of local left are (-2, 0, 0), which the yaw turns into (0, 0, 2), so z goes from 1
    // to 3.
    o->transform().translate(Vec3::left() * 2); // its own left is world forward
    expectNear(o->transform().position(), {1, 0, 3});

    // Under a scaled parent, a local translate still moves the given distance.
    auto* p = GameObject::create("p");
    p->transform().setLocalScale({3, 3, 3});
    auto* c = GameObject::create("c", &p->transform());
    c->transform().translate({0, 1, 0});
    expectNear(c->transform().position(), {0, 1, 0});
    // The local position is a third of the distance because the parent's scale of 3 multiplies it
    // back to 1.
    expectNear(c->transform().localPosition(), {0, 1.0f / 3, 0});
}

TEST_F(TransformHierarchy, RotateInLocalOrWorldSpace) {
    auto* o = GameObject::create("a");
    o->transform().rotate(0, 90, 0);
    o->transform().rotate(0, 90, 0);
    expectNear(o->transform().eulerAngles(), {0, 180, 0}, 2e-3f);

    auto* b = GameObject::create("b");
    b->transform().setEulerAngles({0, 90, 0});
    b->transform().rotate({90, 0, 0}, Space::Self); // pitch about its own right axis
    expectNear(b->transform().forward(), {0, -1, 0});
    auto* w = GameObject::create("w");
    w->transform().setEulerAngles({0, 90, 0});
    w->transform().rotate({90, 0, 0}, Space::World); // pitch about the world x axis
    // Forward already lies along the world x axis, so turning about that axis leaves it alone and
    // only up moves, from +y to +z.
    expectNear(w->transform().forward(), {1, 0, 0});
    expectNear(w->transform().up(), {0, 0, 1});
}

TEST_F(TransformHierarchy, ChildrenByIndexAndPath) {
    auto* a = GameObject::create("a");
    auto* b = GameObject::create("b", &a->transform());
    auto* c = GameObject::create("c", &a->transform());
    EXPECT_EQ(a->transform().childCount(), 2);
    EXPECT_EQ(a->transform().child(1), &c->transform());
    // An index past the last child gives null, as does a name that is not found.
    EXPECT_EQ(a->transform().child(2), nullptr);
    EXPECT_EQ(c->transform().siblingIndex(), 1);
    EXPECT_EQ(a->transform().find("b"), &b->transform());
    EXPECT_EQ(a->transform().find("x"), nullptr);
    EXPECT_EQ(b->transform().root(), &a->transform());
}

TEST(EngineMath, VectorBasics) {
    Vec3 a{1, 2, 3}, b{4, 5, 6};
    EXPECT_EQ(a + b, (Vec3{5, 7, 9}));
    EXPECT_EQ(b - a, (Vec3{3, 3, 3}));
    EXPECT_EQ(a * 2, (Vec3{2, 4, 6}));
    EXPECT_EQ(2 * a, (Vec3{2, 4, 6}));
    EXPECT_EQ(b / 2, (Vec3{2, 2.5f, 3}));
    EXPECT_FLOAT_EQ(Vec3::dot(a, b), 32);
    // This fixes the handedness that the axis table relies on.
    EXPECT_EQ(Vec3::cross(Vec3::right(), Vec3::up()), Vec3::forward());
    EXPECT_FLOAT_EQ((Vec3{3, 4, 0}).length(), 5);
    expectNear((Vec3{3, 4, 0}).normalized(), {0.6f, 0.8f, 0});
    // A zero vector has no direction; it stays zero instead of being divided by its length.
    EXPECT_EQ(Vec3::zero().normalized(), Vec3::zero());
    EXPECT_EQ(Vec3::lerp(a, b, 0.5f), (Vec3{2.5f, 3.5f, 4.5f}));
    // The factor is clamped to 1; unclamped, it would give (7, 8, 9).
    EXPECT_EQ(Vec3::lerp(a, b, 2), b);
    // The difference is signed and takes the short way round: 10 - 350 is -340, plus a full turn
    // is 20.
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(0, 10, 3), 3);
    // Negative input wraps up into the range, where fmod would return -30.
    EXPECT_FLOAT_EQ(Mathf::repeat(-30, 360), 330);
}

} // namespace
