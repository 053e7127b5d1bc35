#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

class Component;
class GameObject;
class TypeInfo;
class SceneEvent;

enum class FieldKind {
  boolean,
  integer,
  real,
  real64,
  text,
  enumeration,
  vector2,
  vector3,
  vector4,
  quaternion,
  color,
  list,
  record,
  objectRef,
  componentRef,
  asset,
  event
};

const char* fieldKindName(FieldKind kind);

// Describes the C++ type stored at a field's address, so walkers (scene reader, copies, codecs)
// can read and write it without knowing the class.
struct FieldType {
  FieldKind kind{};
  std::string name;
  // enumeration: names and values; storage is a 32-bit integer.
  std::vector<std::pair<std::string, int>> enumValues;
  // list: element type and container access (std::vector or a fixed std::array).
  const FieldType* element = nullptr;
  bool fixedSize = false;
  std::function<std::size_t(const void*)> size;
  std::function<void(void*, std::size_t)> resize;
  std::function<void*(void*, std::size_t)> at;  // nullptr for packed bool lists
  std::function<bool(const void*, std::size_t)> getBool;
  std::function<void(void*, std::size_t, bool)> setBool;
  // record: the nested type's table.
  const TypeInfo* record = nullptr;
  // componentRef: the target class (see target()); objectRef targets a GameObject.
  std::function<const TypeInfo*()> targetOf;
  std::function<Object*(const void*)> getRef;
  std::function<bool(void*, Object*)> setRef;  // false when the target has the wrong type
  // asset: accepts an asset when it is of the field's class.
  std::function<std::shared_ptr<Asset>(const void*)> getAsset;
  std::function<bool(void*, std::shared_ptr<Asset>)> setAsset;
  std::string assetKind;

  const TypeInfo* target() const { return targetOf ? targetOf() : nullptr; }
  bool enumName(int value, std::string& out) const;
  bool enumValue(std::string_view name, int& out) const;
};

struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  std::function<void*(void*)> address;  // takes a pointer to the declaring class
};

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::none;
  std::function<void(void*, const Value&)> call;  // takes a pointer to the declaring class
};

// One table per reflected class: its name, base, fields and operations. Serves scene loading,
// templates, copies, bound events, delayed calls, animation events and the save codec.
class TypeInfo {
 public:
  std::string name;
  const TypeInfo* base = nullptr;
  bool isComponent = false;
  bool isAbstract = false;
  int executionOrder = 0;
  std::vector<FieldInfo> fields;  // this class's own, in declaration order
  std::vector<OperationInfo> operations;
  std::function<std::unique_ptr<Component>()> create;  // components only
  std::function<void*(Component*)> fromComponent;      // components only
  std::function<bool(const Component*)> isInstance;    // components only

  bool isA(const TypeInfo& other) const;
  // Fields of every class in the chain, base first; `self` resolves the declaring pointer.
  struct BoundField {
    const FieldInfo* field;
    void* address;
  };
  std::vector<BoundField> boundFields(Component& component) const;
  std::vector<BoundField> boundRecordFields(void* record) const;  // records have no base
  const FieldInfo* findField(std::string_view fieldName) const;
  const OperationInfo* findOperation(std::string_view opName) const;
  // Calls an operation (searching the chain) on a component; false when there is none or
  // the argument does not fit.
  bool invoke(Component& component, std::string_view opName, const Value& arg = {}) const;
};

class TypeRegistry {
 public:
  static const TypeInfo* find(std::string_view name);
  static void add(TypeInfo& info);
  static std::vector<const TypeInfo*> all();
  // Scene settings may reorder a type's steps; false when no type has that name.
  static bool setExecutionOrder(std::string_view name, int order);
};

// Maps a C++ field type to its FieldType description; specialised for every storable kind.
template <class T, class = void>
struct FieldTypeOf;

template <class T>
const FieldType& fieldTypeOf() {
  static const FieldType type = FieldTypeOf<T>::make();
  return type;
}

namespace detail {
inline FieldType basic(FieldKind kind, const char* name) {
  FieldType t;
  t.kind = kind;
  t.name = name;
  return t;
}
}  // namespace detail

template <>
struct FieldTypeOf<bool> {
  static FieldType make() { return detail::basic(FieldKind::boolean, "bool"); }
};
template <>
struct FieldTypeOf<int> {
  static FieldType make() { return detail::basic(FieldKind::integer, "int"); }
};
template <>
struct FieldTypeOf<float> {
  static FieldType make() { return detail::basic(FieldKind::real, "float"); }
};
template <>
struct FieldTypeOf<double> {
  static FieldType make() { return detail::basic(FieldKind::real64, "double"); }
};
template <>
struct FieldTypeOf<std::string> {
  static FieldType make() { return detail::basic(FieldKind::text, "string"); }
};
template <>
struct FieldTypeOf<Vector2> {
  static FieldType make() { return detail::basic(FieldKind::vector2, "Vector2"); }
};
template <>
struct FieldTypeOf<Vector3> {
  static FieldType make() { return detail::basic(FieldKind::vector3, "Vector3"); }
};
template <>
struct FieldTypeOf<Vector4> {
  static FieldType make() { return detail::basic(FieldKind::vector4, "Vector4"); }
};
template <>
struct FieldTypeOf<Quaternion> {
  static FieldType make() { return detail::basic(FieldKind::quaternion, "Quaternion"); }
};
template <>
struct FieldTypeOf<Color> {
  static FieldType make() { return detail::basic(FieldKind::color, "Color"); }
};

// Enumerations are declared once with `CASA_ENUM` (namespace scope) or `CASA_NESTED_ENUM`
// (inside a class), which give the enum, its stored integers and its names together. An
// `EnumNames<E>` specialisation still works for enums declared elsewhere.
template <class E>
struct EnumNames;  // specialise: static std::vector<std::pair<std::string,int>> get();

namespace detail {
template <class E, class = void>
struct HasDeclaredNames : std::false_type {};
template <class E>
struct HasDeclaredNames<E, std::void_t<decltype(casaEnumNames(E{}))>> : std::true_type {};
}  // namespace detail

template <class E>
std::vector<std::pair<std::string, int>> enumNamesOf() {
  if constexpr (detail::HasDeclaredNames<E>::value)
    return casaEnumNames(E{});
  else
    return EnumNames<E>::get();
}

template <class E>
struct FieldTypeOf<E, std::enable_if_t<std::is_enum_v<E>>> {
  static_assert(sizeof(E) == sizeof(int), "reflected enumerations are stored as 32-bit ints");
  static FieldType make() {
    FieldType t = detail::basic(FieldKind::enumeration, "enum");
    t.enumValues = enumNamesOf<E>();
    return t;
  }
};

template <class T>
struct FieldTypeOf<std::vector<T>> {
  static FieldType make() {
    FieldType t = detail::basic(FieldKind::list, "list");
    t.element = &fieldTypeOf<T>();
    t.size = [](const void* p) { return static_cast<const std::vector<T>*>(p)->size(); };
    t.resize = [](void* p, std::size_t n) { static_cast<std::vector<T>*>(p)->resize(n); };
    t.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<std::vector<T>*>(p))[i]; };
    return t;
  }
};

// std::vector<bool> packs its bits, so its elements are reached through getBool/setBool.
template <>
struct FieldTypeOf<std::vector<bool>> {
  static FieldType make() {
    FieldType t = detail::basic(FieldKind::list, "list");
    t.element = &fieldTypeOf<bool>();
    t.size = [](const void* p) { return static_cast<const std::vector<bool>*>(p)->size(); };
    t.resize = [](void* p, std::size_t n) { static_cast<std::vector<bool>*>(p)->resize(n); };
    t.at = [](void*, std::size_t) -> void* { return nullptr; };
    t.getBool = [](const void* p, std::size_t i) {
      return (*static_cast<const std::vector<bool>*>(p))[i];
    };
    t.setBool = [](void* p, std::size_t i, bool v) {
      (*static_cast<std::vector<bool>*>(p))[i] = v;
    };
    return t;
  }
};

template <class T, std::size_t N>
struct FieldTypeOf<std::array<T, N>> {
  static FieldType make() {
    FieldType t = detail::basic(FieldKind::list, "array");
    t.element = &fieldTypeOf<T>();
    t.fixedSize = true;
    t.size = [](const void*) { return N; };
    t.resize = [](void*, std::size_t) {};
    t.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<std::array<T, N>*>(p))[i]; };
    return t;
  }
};

template <class T>
struct FieldTypeOf<Ref<T>> {
  static FieldType make() {
    FieldType t;
    if constexpr (std::is_same_v<T, GameObject>) {
      t.kind = FieldKind::objectRef;
      t.name = "GameObject";
    } else if constexpr (std::is_same_v<T, Object>) {
      t.kind = FieldKind::objectRef;
      t.name = "Object";
    } else {
      t.kind = FieldKind::componentRef;
      // Resolved on first use: classes that refer to each other would otherwise register
      // each other's tables while their own is still being built.
      t.targetOf = [] { return &T::staticType(); };
      t.name = "component reference";
    }
    t.getRef = [](const void* p) -> Object* { return static_cast<const Ref<T>*>(p)->get(); };
    t.setRef = [](void* p, Object* o) {
      auto* ref = static_cast<Ref<T>*>(p);
      if (!o) {
        ref->reset();
        return true;
      }
      T* typed = dynamic_cast<T*>(o);
      if (!typed) return false;
      ref->reset(typed);
      return true;
    };
    return t;
  }
};

template <class A>
struct FieldTypeOf<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static FieldType make() {
    FieldType t = detail::basic(FieldKind::asset, A::assetKind());
    t.assetKind = A::assetKind();
    t.getAsset = [](const void* p) -> std::shared_ptr<Asset> {
      return *static_cast<const std::shared_ptr<A>*>(p);
    };
    t.setAsset = [](void* p, std::shared_ptr<Asset> a) {
      auto typed = std::dynamic_pointer_cast<A>(a);
      if (a && !typed) return false;
      *static_cast<std::shared_ptr<A>*>(p) = std::move(typed);
      return true;
    };
    return t;
  }
};

// Nested serialisable records: any class with a static `staticType()` that is not a component.
template <class T>
    struct FieldTypeOf < T,
    std::enable_if_t < std::is_class_v<T> && !std::is_base_of_v<Component, T> && requires {
  T::staticType();
} >> {static FieldType make(){FieldType t = detail::basic(FieldKind::record, "record");
t.record = &T::staticType();
t.name = t.record->name;
return t;
}  // namespace engine
}
;

namespace detail {
template <class A>
ArgKind argKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>)
    return ArgKind::boolean;
  else if constexpr (std::is_same_v<D, int> || std::is_enum_v<D>)
    return ArgKind::integer;
  else if constexpr (std::is_same_v<D, float>)
    return ArgKind::real;
  else if constexpr (std::is_same_v<D, std::string>)
    return ArgKind::text;
  else
    return ArgKind::object;
}

template <class A>
bool convertArg(const Value& v, std::remove_cvref_t<A>& out) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) {
    if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
    if (auto* i = std::get_if<int>(&v)) return out = *i != 0, true;
    return false;
  } else if constexpr (std::is_same_v<D, int> || std::is_enum_v<D>) {
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<D>(*i), true;
    if (auto* f = std::get_if<float>(&v)) return out = static_cast<D>(static_cast<int>(*f)), true;
    if (auto* b = std::get_if<bool>(&v)) return out = static_cast<D>(*b ? 1 : 0), true;
    return false;
  } else if constexpr (std::is_same_v<D, float>) {
    if (auto* f = std::get_if<float>(&v)) return out = *f, true;
    if (auto* i = std::get_if<int>(&v)) return out = static_cast<float>(*i), true;
    return false;
  } else if constexpr (std::is_same_v<D, std::string>) {
    if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
    return false;
  } else if constexpr (std::is_pointer_v<D>) {
    using P = std::remove_pointer_t<D>;
    if (auto* r = std::get_if<Ref<Object>>(&v)) return out = dynamic_cast<P*>(r->get()), true;
    if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
    return false;
  } else {
    static_assert(sizeof(D) == 0, "unsupported operation argument type");
    return false;
  }
}
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class F>
  TypeBuilder& field(std::string name, F T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = &fieldTypeOf<F>();
    f.address = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class R>
  TypeBuilder& op(std::string name, R (T::*method)()) {
    OperationInfo o;
    o.name = std::move(name);
    o.call = [method](void* self, const Value&) { (static_cast<T*>(self)->*method)(); };
    info_.operations.push_back(std::move(o));
    return *this;
  }

  template <class R, class A>
  TypeBuilder& op(std::string name, R (T::*method)(A)) {
    OperationInfo o;
    o.name = std::move(name);
    o.arg = detail::argKindOf<A>();
    o.call = [method](void* self, const Value& v) {
      std::remove_cvref_t<A> arg{};
      if (detail::convertArg<A>(v, arg)) (static_cast<T*>(self)->*method)(arg);
    };
    info_.operations.push_back(std::move(o));
    return *this;
  }

  // An operation written as a lambda over the object, for built-ins such as toggles.
  TypeBuilder& op(std::string name, ArgKind arg, std::function<void(T&, const Value&)> fn) {
    OperationInfo o;
    o.name = std::move(name);
    o.arg = arg;
    o.call = [fn = std::move(fn)](void* self, const Value& v) { fn(*static_cast<T*>(self), v); };
    info_.operations.push_back(std::move(o));
    return *this;
  }

  TypeBuilder& executionOrder(int order) {
    info_.executionOrder = order;
    return *this;
  }

 private:
  TypeInfo& info_;
};

namespace detail {
template <class T>
TypeInfo& typeTable() {
  static TypeInfo info;
  return info;
}

// Creates a component of class T, noting which engine steps T overrides (component.h).
template <class T>
std::unique_ptr<T> makeComponent();

template <class T>
TypeInfo& registerType(const char* name, void (*reflect)(TypeBuilder<T>&)) {
  TypeInfo& info = typeTable<T>();
  info.name = name;
  if constexpr (requires { typename T::BaseType; }) {
    if constexpr (!std::is_void_v<typename T::BaseType>) {
      info.base = &T::BaseType::staticType();
      info.executionOrder = info.base->executionOrder;
    }
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    info.isComponent = true;
    info.isAbstract = std::is_abstract_v<T>;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info.create = [] { return std::unique_ptr<Component>(makeComponent<T>()); };
    }
    info.fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
    info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  }
  TypeBuilder<T> builder(info);
  reflect(builder);
  TypeRegistry::add(info);
  return info;
}
// Registers at the first call. The table is handed out while its reflect body still runs, so
// a class may hold references to its own type.
template <class T>
const TypeInfo& registeredType(const char* name, void (*reflect)(TypeBuilder<T>&)) {
  static bool started = false;
  if (!started) {
    started = true;
    registerType<T>(name, reflect);
  }
  return typeTable<T>();
}
}  // namespace detail

}  // namespace engine

// In a reflected class body: declares its table and its base.
#define CASA_TYPE(Class, Base)                                             \
 public:                                                                   \
  using BaseType = Base;                                                   \
  static const ::engine::TypeInfo& staticType();                           \
  const ::engine::TypeInfo& type() const override { return staticType(); } \
  static void reflect(::engine::TypeBuilder<Class>& t);                    \
                                                                           \
 private:

// In a nested record's body (no base, no virtual type()).
#define CASA_RECORD(Class)                              \
 public:                                                \
  static const ::engine::TypeInfo& staticType();        \
  static void reflect(::engine::TypeBuilder<Class>& t); \
                                                        \
 private:

#define CASA_CONCAT_INNER(a, b) a##b
#define CASA_CONCAT(a, b) CASA_CONCAT_INNER(a, b)

// In the class's source file: registers the table at start-up and opens the reflect body.
#define CASA_REFLECT(Class, Name)                                                                  \
  const ::engine::TypeInfo& Class::staticType() {                                                  \
    return ::engine::detail::registeredType<Class>(Name, &Class::reflect);                         \
  }                                                                                                \
  namespace {                                                                                      \
  [[maybe_unused]] const bool CASA_CONCAT(casaRegistered, __LINE__) = (Class::staticType(), true); \
  }                                                                                                \
  void Class::reflect([[maybe_unused]] ::engine::TypeBuilder<Class>& t)
