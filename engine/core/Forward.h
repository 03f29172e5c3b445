// Forward declarations for the engine; headers include this instead of heavy headers.
#pragma once

namespace zn {
class Object;
class GameObject;
class Component;
class Transform;
class RectTransform;
class Scene;
class World;
class FieldVisitor;
struct TypeInfo;
class Routine;
struct RoutineHandle;
class Template;
class Sprite;
class AudioClip;
class TextAsset;
class Collider2D;
class Rigidbody2D;
struct Collision2D;
class Canvas;
class Camera;
template <class T>
class Ref;
}  // namespace zn
