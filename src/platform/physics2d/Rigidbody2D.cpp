/*
 * Connects the Rigidbody2D component to the current PhysicsScene. Enabling registers a body and
 * disabling removes it, while impulses look up the body's id and go straight to the physics world.
 * The component stores no id itself, so without a scene or a registered body these calls do
 * nothing. Edits to its fields are picked up by the scene's next step.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include "platform/physics2d/PhysicsScene.h"

namespace Engine {

// An explicit specialization has to be declared before anything that would instantiate the
// template for this enum, so it stands ahead of Register.
template <>
struct EnumNames<RigidbodyType2D> {
    static const std::vector<std::pair<RigidbodyType2D, const char*>>& Get() {
        static const std::vector<std::pair<RigidbodyType2D, const char*>> names = {
            {RigidbodyType2D::Dynamic, "Dynamic"}, {RigidbodyType2D::Kinematic, "Kinematic"}, {RigidbodyType2D::Static, "Static"}};
        return names;
    }
};

// Names the combined values 3 and 7 beside the single bits; another mix, such as 1 | 4 = 5, has no
// row.
template <>
struct EnumNames<RigidbodyConstraints2D> {
    static const std::vector<std::pair<RigidbodyConstraints2D, const char*>>& Get() {
        static const std::vector<std::pair<RigidbodyConstraints2D, const char*>> names = {
            {RigidbodyConstraints2D::None, "None"},
            {RigidbodyConstraints2D::FreezePositionX, "FreezePositionX"},
            {RigidbodyConstraints2D::FreezePositionY, "FreezePositionY"},
            {RigidbodyConstraints2D::FreezePosition, "FreezePosition"},
            {RigidbodyConstraints2D::FreezeRotation, "FreezeRotation"},
            {RigidbodyConstraints2D::FreezeAll, "FreezeAll"}};
        return names;
    }
};

// The body's type may have changed this frame (kinematic made dynamic just before the impulse):
// bring it in line first so the impulse is not ignored.
static BodyId LiveDynamicBody(const Rigidbody2D& body) {
    PhysicsScene* scene = PhysicsScene::Current();
    const BodyId id = scene ? scene->BodyOf(body) : BodyId{};
    // A null id tells the caller to drop the impulse; it is not kept for later.
    if (id.IsNull()) return id;
    const BodyType wanted = body.bodyType == RigidbodyType2D::Dynamic ? BodyType::Dynamic : BodyType::Kinematic;
    if (scene->Physics().Type(id) != wanted) scene->Physics().SetType(id, wanted);
    return id;
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    const BodyId id = LiveDynamicBody(*this);
    if (!id.IsNull()) PhysicsScene::Current()->Physics().ApplyImpulse(id, impulse);
}

void Rigidbody2D::AddAngularImpulse(float impulse) {
    const BodyId id = LiveDynamicBody(*this);
    if (!id.IsNull()) PhysicsScene::Current()->Physics().ApplyAngularImpulse(id, impulse);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsScene* scene = PhysicsScene::Current()) scene->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsScene* scene = PhysicsScene::Current()) scene->RemoveBody(*this);
}

// Repeating the removal after OnDisable is fine, as RemoveBody ignores a body it no longer has.
void Rigidbody2D::OnDestroy() { OnDisable(); }

void Rigidbody2D::Register(ComponentRegistry& registry) {
    registry.Register<Rigidbody2D>([](auto& t) {
        t.Field("bodyType", &Rigidbody2D::bodyType)
            .Field("gravityScale", &Rigidbody2D::gravityScale)
            .Field("constraints", &Rigidbody2D::constraints);
    });
}

}  // namespace Engine
