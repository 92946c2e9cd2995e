#include "platform/core/Operations.h"

#include "platform/core/Component.h"
#include "platform/services/Log.h"

const char* opArgTypeName(OpArg::Type t) {
    switch (t) {
    case OpArg::Type::None:
        return "nothing";
    case OpArg::Type::Int:
        return "int";
    case OpArg::Type::Float:
        return "float";
    case OpArg::Type::Bool:
        return "bool";
    case OpArg::Type::String:
        return "string";
    }
    return "?";
}

std::string OpArg::describe() const {
    switch (type_) {
    case Type::None:
        return "()";
    case Type::Int:
        return "(" + std::to_string(i_) + ")";
    case Type::Float:
        return "(" + std::to_string(f_) + ")";
    case Type::Bool:
        return b_ ? "(true)" : "(false)";
    case Type::String:
        return "(\"" + s_ + "\")";
    }
    return "()";
}

void OperationTable::add(std::string name, OpArg::Type param, Call call, const char* site) {
    auto& list = entries_[name];
    for (auto& e : list)
        if (e.param == param) {
            e.call = std::move(call);
            e.site = site;
            return;
        }
    list.push_back({param, std::move(call), site});
}

// Looks at the name alone, so resolve can still return nullptr for a given argument.
bool OperationTable::has(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

const OperationTable::Entry* OperationTable::resolve(std::string_view name, const OpArg& arg) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    const Entry* none = nullptr;
    const Entry* widened = nullptr;
    // An exact type wins at once, whatever the order of adding. Int 3 against Float and None
    // entries picks Float; a string against the same two falls back to None, and against Float
    // alone gives nullptr.
    for (const auto& e : it->second) {
        if (e.param == arg.type()) return &e;
        if (e.param == OpArg::Type::Float && arg.type() == OpArg::Type::Int) widened = &e;
        if (e.param == OpArg::Type::None) none = &e;
    }
    return widened ? widened : none;
}

std::vector<std::string> OperationTable::names() const {
    std::vector<std::string> out;
    for (auto& [n, _] : entries_) out.push_back(n);
    return out;
}

std::vector<const char*> OperationTable::sites(std::string_view name) const {
    std::vector<const char*> out;
    if (auto it = entries_.find(name); it != entries_.end())
        for (const Entry& e : it->second) out.push_back(e.site);
    return out;
}

namespace {
// Declarations and registrations fill these before main, in no set order: built on first use.
std::vector<MessageDeclaration>& declarations() {
    static std::vector<MessageDeclaration> list;
    return list;
}

struct ComponentClasses {
    std::vector<const OperationTable& (*)()> tables;
    // Every name the tables expose, gathered again when a class registers after the last look.
    std::unordered_map<std::string, std::vector<const char*>> sites;
    std::size_t gathered = 0;

    const std::unordered_map<std::string, std::vector<const char*>>& receivers() {
        if (gathered != tables.size()) {
            sites.clear();
            for (auto table : tables) {
                const OperationTable& t = table();
                for (const std::string& n : t.names())
                    for (const char* site : t.sites(n)) sites[n].push_back(site);
            }
            gathered = tables.size();
        }
        return sites;
    }
};
ComponentClasses& componentClasses() {
    static ComponentClasses classes;
    return classes;
}
} // namespace

DeclaredMessage::DeclaredMessage(const char* n, std::source_location where) : MessageName(n) {
    declared = true;
    declarations().push_back({n, where.file_name(), static_cast<unsigned>(where.line()), false});
}

DeclaredMessage::DeclaredMessage(const char* n, NoReceiverYet, std::source_location where)
    : MessageName(n, Optional) {
    declared = true;
    declarations().push_back({n, where.file_name(), static_cast<unsigned>(where.line()), true});
}

const std::vector<MessageDeclaration>& declaredMessages() {
    return declarations();
}

void registerComponentClass(const OperationTable& (*table)()) {
    componentClasses().tables.push_back(table);
}

bool someComponentClassReceives(std::string_view name) {
    const auto& s = componentClasses().receivers();
    return s.find(std::string(name)) != s.end();
}

std::vector<const char*> receiverSites(std::string_view name) {
    const auto& s = componentClasses().receivers();
    auto it = s.find(std::string(name));
    return it == s.end() ? std::vector<const char*>{} : it->second;
}

bool callOperation(Component& component, std::string_view name, const OpArg& arg) {
    const OperationTable* ops = component.operations();
    const OperationTable::Entry* e = ops ? ops->resolve(name, arg) : nullptr;
    if (!e) {
        Log::warn("callOperation", "no operation '" + std::string(name) + "' taking " +
                                       opArgTypeName(arg.type()) + " on '" + component.objectName() + "'");
        return false;
    }
    e->call(component, arg);
    return true;
}
