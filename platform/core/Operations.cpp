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

void OperationTable::add(std::string name, OpArg::Type param, Call call) {
    auto& list = entries_[name];
    for (auto& e : list)
        if (e.param == param) {
            e.call = std::move(call);
            return;
        }
    list.push_back({param, std::move(call)});
}

bool OperationTable::has(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

const OperationTable::Entry* OperationTable::resolve(std::string_view name, const OpArg& arg) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    const Entry* none = nullptr;
    const Entry* widened = nullptr;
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
