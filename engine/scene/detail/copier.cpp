/*
 * Duplicates a live hierarchy in two passes. The first creates the objects and components and
 * records each original with its copy; the second copies the reflected fields and uses that record
 * to redirect references. Fields wait for the second pass because a reference may point at
 * something that is created later in the walk.
 */
#include "engine/scene/detail/copier.h"

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/scene_event.h"

namespace engine::scene_detail {
namespace {

using Remap = std::unordered_map<const Object*, Object*>;

// A target outside the copied hierarchy is not in the map and is returned unchanged, as is null.
Object* remapped(const Remap& copies, Object* target) {
  auto it = copies.find(target);
  return it == copies.end() ? target : it->second;
}

template <class T>
void copyAs(const void* from, void* to) {
  *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// Recurses through lists and records down to single values. Both addresses must hold a value of
// the given type, since copyAs casts without checking.
void copyValue(const FieldType& type, const void* from, void* to, const Remap& copies) {
  // The field walkers take mutable addresses; the source is only read.
  void* source = const_cast<void*>(from);
  switch (type.kind) {
    case FieldKind::boolean:
      return copyAs<bool>(from, to);
    case FieldKind::integer:
    case FieldKind::enumeration:
      return copyAs<int>(from, to);
    case FieldKind::real:
      return copyAs<float>(from, to);
    case FieldKind::real64:
      return copyAs<double>(from, to);
    case FieldKind::text:
      return copyAs<std::string>(from, to);
    case FieldKind::vector2:
      return copyAs<Vector2>(from, to);
    case FieldKind::vector3:
      return copyAs<Vector3>(from, to);
    case FieldKind::vector4:
      return copyAs<Vector4>(from, to);
    case FieldKind::quaternion:
      return copyAs<Quaternion>(from, to);
    case FieldKind::color:
      return copyAs<Color>(from, to);
    case FieldKind::list: {
      const std::size_t n = type.size(from);
      // A resizable list takes the source's length first, so that every index written below exists
      // and surplus elements of the target go away.
      if (!type.fixedSize) type.resize(to, n);
      for (std::size_t i = 0; i < n; ++i) {
        // Lists that supply getBool go through accessors by index, since a packed
        // std::vector<bool> has no element addresses to hand out.
        if (type.getBool) {
          type.setBool(to, i, type.getBool(from, i));
        } else {
          copyValue(*type.element, type.at(source, i), type.at(to, i), copies);
        }
      }
      return;
    }
    case FieldKind::record:
      for (const auto& f : type.record->fields)
        copyValue(*f.type, f.address(source), f.address(to), copies);
      return;
    case FieldKind::objectRef:
    case FieldKind::componentRef:
      type.setRef(to, remapped(copies, type.getRef(from)));
      return;
    case FieldKind::asset:
      type.setAsset(to, type.getAsset(from));
      return;
    case FieldKind::event: {
      // Bound calls are scene data and come along; code listeners belong to the original.
      auto& target = *static_cast<SceneEvent*>(to);
      target.bindings = static_cast<const SceneEvent*>(from)->bindings;
      // Only the copied bindings are retargeted. A call bound to an object within the hierarchy
      // then reaches its copy, while the original keeps its own targets.
      for (auto& b : target.bindings) b.target.reset(remapped(copies, b.target.get()));
      return;
    }
  }
}

}  // namespace

GameObject& Copier::copy(const GameObject& original, Transform* parent) {
  // Parented last: a copy made under its own original must not copy itself.
  GameObject& root = copyTree(original, nullptr);
  if (parent) root.transform().setParent(parent, false);
  // Runs once the whole tree exists, so copies_ already knows every component that was copied.
  for (const auto& [from, to] : components_) copyFields(*from, *to);
  // Emptied so that another call does not copy these fields again. copies_ stays filled, which
  // lets copyOf answer after the call.
  components_.clear();
  return root;
}

Object* Copier::copyOf(const Object* original) const {
  auto it = copies_.find(original);
  return it == copies_.end() ? nullptr : it->second;
}

// Creates the object, its components and its children depth first, but leaves the component fields
// to copyFields. The transform is set here through its local values.
GameObject& Copier::copyTree(const GameObject& original, Transform* parent) {
  GameObject& go = world_.createObject(original.name);
  go.tag = original.tag;
  go.isStatic = original.isStatic;
  go.setLayer(original.layer());
  Transform& t = go.transform();
  if (parent) t.setParent(parent, false);
  const Transform& from = original.transform();
  t.setLocalPosition(from.localPosition());
  t.setLocalRotation(from.localRotation());
  t.setLocalScale(from.localScale());
  copies_[&original] = &go;
  copies_[&from] = &t;
  for (const auto& c : original.components()) {
    // The transform came with the new object and is already mapped. A dead component gets no copy,
    // so references to it keep their old target.
    if (c.get() == &from || !c->isAlive()) continue;
    // A type without a create function is logged and left out, and the rest of the object is still
    // copied.
    if (!c->type().create) {
      Log::error("copy of '" + original.name + "': " + c->type().name + " cannot be copied");
      continue;
    }
    Component& copy = go.addComponent(c->type());
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled())
      static_cast<Behaviour&>(copy).setEnabled(false);
    copies_[c.get()] = &copy;
    components_.emplace_back(c.get(), &copy);
  }
  const auto children = from.children();
  for (auto* child : children)
    if (child->gameObject().isAlive()) copyTree(child->gameObject(), &t);
  // Uses the object's own flag, so a child that is inactive only through its parent is not marked
  // inactive itself.
  if (!original.activeSelf()) go.setActive(false);
  return go;
}

// Pairs fields by index. This holds because the copy was added with the original's type, so both
// lists come from one TypeInfo.
void Copier::copyFields(const Component& from, Component& to) const {
  const TypeInfo& type = from.type();
  auto source = type.boundFields(const_cast<Component&>(from));
  auto target = type.boundFields(to);
  for (std::size_t i = 0; i < source.size() && i < target.size(); ++i)
    copyValue(*source[i].field->type, source[i].address, target[i].address, copies_);
}

}  // namespace engine::scene_detail
