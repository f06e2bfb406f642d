#pragma once

namespace engine {

class GameObject;
class Collider2D;

/// One side's view of a physics contact, handed to the contact callbacks of the components on
/// the object whose collider touched: the other collider and its object.
struct Contact2D {
    Collider2D* collider = nullptr;       // ours
    Collider2D* otherCollider = nullptr;  // theirs
    GameObject* other = nullptr;          // the object that holds `otherCollider`
};

}  // namespace engine
