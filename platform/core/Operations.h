#pragma once
// Operations a component can be reached by name: named messages, delayed and repeating
// calls, and buttons wired by name all go through one table per component class.
//
// A class declares its table once:
//     static void expose(Operations<juego>& ops) { ops.add("pausa", &juego::pausa); }
// Receivers are member functions taking nothing, int, float, bool or a string.
// One name may have several receivers with different argument types ("activarEfecto" and
// "activarEfecto(int)"); the argument picks one:
//   1. a receiver of exactly the argument's type;
//   2. an int argument reaches a float receiver;
//   3. a receiver that takes nothing accepts any argument and ignores it.
// No other conversions: a receiver that needs an argument is not reached without one.
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

class Component;

// A message name. Messages and delayed calls take one of these, never a bare string, so game
// code names them through declared constants (DeclaredMessage) and a misspelt name fails to
// compile. A receiver that is Optional may be missing without it counting as a fault: an
// engine hook the game need not use, or a message whose receiver is not built yet.
struct MessageName {
    enum Receiver { Required, Optional };
    const char* name;
    Receiver receiver = Required;
    // Set by DeclaredMessage: a declared name that nothing can receive is worth a log line.
    bool declared = false;

    explicit constexpr MessageName(const char* n, Receiver r = Required) : name(n), receiver(r) {}
    constexpr operator std::string_view() const { return name; }
    operator std::string() const { return name; }
};

// A message name declared once, at namespace scope, in the header of the subsystem that uses
// it (or of the shared state when it crosses subsystems), as Doom 3 declares its idEventDefs:
//     namespace mensajes { inline const Mensaje contactoDelantero{"contactoDelantero"}; }
//     ops.add(mensajes::contactoDelantero, &oponente::contactoDelantero);
//     objeto->sendMessage(mensajes::contactoDelantero);
// Every declaration is listed (declaredMessages), so a test can hold them against the names
// the component classes receive. A message whose receiver is still to come says so:
//     inline const Mensaje showBanner{"showBanner", noReceiverYet};
// The name must be a string literal. Declarations run before main in no set order, so
// nothing reads one from another static's initialiser.
class DeclaredMessage : public MessageName {
public:
    struct NoReceiverYet {};
    explicit DeclaredMessage(const char* n, std::source_location where = std::source_location::current());
    DeclaredMessage(const char* n, NoReceiverYet,
                    std::source_location where = std::source_location::current());
};
inline constexpr DeclaredMessage::NoReceiverYet noReceiverYet{};
// The game's word for it.
using Mensaje = DeclaredMessage;

struct MessageDeclaration {
    const char* name;
    const char* file;
    unsigned line;
    bool noReceiverYet;
};
// Every DeclaredMessage of the program, in the order the declarations ran.
const std::vector<MessageDeclaration>& declaredMessages();

// The one optional argument of a named message or operation call.
class OpArg {
public:
    enum class Type { None, Int, Float, Bool, String };

    OpArg() = default;
    OpArg(int v) : type_(Type::Int), i_(v) {}
    OpArg(float v) : type_(Type::Float), f_(v) {}
    OpArg(double v) : type_(Type::Float), f_(static_cast<float>(v)) {}
    OpArg(bool v) : type_(Type::Bool), b_(v) {}
    OpArg(const char* v) : type_(Type::String), s_(v) {}
    OpArg(std::string v) : type_(Type::String), s_(std::move(v)) {}
    OpArg(std::string_view v) : type_(Type::String), s_(v) {}

    Type type() const { return type_; }
    int asInt() const { return i_; }
    float asFloat() const { return type_ == Type::Int ? static_cast<float>(i_) : f_; }
    bool asBool() const { return b_; }
    const std::string& asString() const { return s_; }
    std::string describe() const;

    template <class A> static constexpr Type typeOf() {
        if constexpr (std::is_void_v<A>)
            return Type::None;
        else if constexpr (std::is_same_v<A, int>)
            return Type::Int;
        else if constexpr (std::is_same_v<A, float>)
            return Type::Float;
        else if constexpr (std::is_same_v<A, bool>)
            return Type::Bool;
        else if constexpr (std::is_same_v<A, std::string>)
            return Type::String;
        else
            static_assert(sizeof(A) == 0, "operations take nothing, int, float, bool or std::string");
    }

private:
    Type type_ = Type::None;
    int i_ = 0;
    float f_ = 0;
    bool b_ = false;
    std::string s_;
};

const char* opArgTypeName(OpArg::Type t);

// Type-erased table of one component class.
class OperationTable {
public:
    using Call = std::function<void(Component&, const OpArg&)>;
    struct Entry {
        OpArg::Type param;
        Call call;
        // The file of the ops.add call that exposed it.
        const char* site = "";
    };

    void add(std::string name, OpArg::Type param, Call call, const char* site = "");
    bool has(std::string_view name) const;
    // The receiver the argument reaches under the rules above, or nullptr.
    const Entry* resolve(std::string_view name, const OpArg& arg) const;
    std::vector<std::string> names() const;
    // The files that expose `name`, one per receiver of it.
    std::vector<const char*> sites(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<Entry>, Hash, std::equal_to<>> entries_;
};

template <class M> struct OpMethodTraits;
template <class U> struct OpMethodTraits<void (U::*)()> {
    using Class = U;
    using Arg = void;
};
template <class U> struct OpMethodTraits<void (U::*)() const> {
    using Class = U;
    using Arg = void;
};
template <class U, class A> struct OpMethodTraits<void (U::*)(A)> {
    using Class = U;
    using Arg = std::remove_cvref_t<A>;
};
template <class U, class A> struct OpMethodTraits<void (U::*)(A) const> {
    using Class = U;
    using Arg = std::remove_cvref_t<A>;
};

template <class T> class Operations {
public:
    explicit Operations(OperationTable& table) : table_(table) {}

    // `method` may belong to T or to one of its bases.
    template <class M>
    Operations& add(std::string name, M method,
                    std::source_location where = std::source_location::current()) {
        using Tr = OpMethodTraits<M>;
        using Arg = typename Tr::Arg;
        static_assert(std::is_base_of_v<typename Tr::Class, T>,
                      "the operation must be a member of the class");
        table_.add(
            std::move(name), OpArg::typeOf<Arg>(),
            [method](Component& c, const OpArg& a) {
                auto& self = static_cast<T&>(c);
                if constexpr (std::is_void_v<Arg>)
                    (self.*method)();
                else if constexpr (std::is_same_v<Arg, int>)
                    (self.*method)(a.asInt());
                else if constexpr (std::is_same_v<Arg, float>)
                    (self.*method)(a.asFloat());
                else if constexpr (std::is_same_v<Arg, bool>)
                    (self.*method)(a.asBool());
                else
                    (self.*method)(a.asString());
            },
            where.file_name());
        return *this;
    }

    // Adds the operations a base class exposes: ops.inherit<efectoBase>().
    template <class B> Operations& inherit() {
        static_assert(std::is_base_of_v<B, T>);
        Operations<B> base(table_);
        B::expose(base);
        return *this;
    }

private:
    OperationTable& table_;
};

template <class T>
concept ExposesOperations = requires(Operations<T>& ops) {
    T::expose(ops);
};

// The table of class T, built once from T::expose (empty when T exposes nothing).
template <class T> const OperationTable& operationsOf() {
    static const OperationTable table = [] {
        OperationTable t;
        if constexpr (ExposesOperations<T>) {
            Operations<T> ops(t);
            T::expose(ops);
        }
        return t;
    }();
    return table;
}

// Every component class that linked code adds with addComponent registers its table before
// main, so the list of what can be received does not depend on which screens have run.
void registerComponentClass(const OperationTable& (*table)());
template <class T>
inline const bool componentClassRegistered = (registerComponentClass(&operationsOf<T>), true);
// Whether any registered component class exposes `name`.
bool someComponentClassReceives(std::string_view name);
// The files whose ops.add calls expose `name`, over every registered component class.
std::vector<const char*> receiverSites(std::string_view name);

// Calls the operation `name` on one component, as a button tap or a script does.
// Returns false (and writes one log line) when the component has no receiver for it.
bool callOperation(Component& component, std::string_view name, const OpArg& arg = {});
