/*
 * Runs a tile's life on the board: growing in, turning, and falling after the win. Awake hides
 * ordinary tiles and finds the track ends; Update then runs the three stages each frame, each
 * returning early when it has nothing to do. The stages share state through fields: scaleAnim and
 * timer drive the growth, rotating and targetZ the turn. The fall reads connected, which
 * IsConnected stores from the two track end flags.
 */
#include "puzzle/Tile.h"

#include "platform/base/Random.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/Time.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "puzzle/GameManager.h"

namespace {

// Tiles that fall after a win are pinned here and leave the physics.
constexpr float FLOOR_Y = -20.0f;
constexpr int FALLING_SORTING_ORDER = 20;

}  // namespace

Engine::SpriteRenderer* Tile::Sprite() const { return GetComponent<Engine::SpriteRenderer>(); }

void Tile::Awake() {
    rb = GetComponent<Engine::Rigidbody2D>();
    if (!isStartTile && !isGoalTile) {
        if (Engine::SpriteRenderer* sprite = Sprite()) sprite->color.a = 0.0f;
        randomTime = Engine::Random::Global().Range(0.2f, 0.6f);
        GetTransform().SetLocalScale({0, 0, 0});
    }
    // Solid tiles look up no track ends, and start and goal tiles only the first, which
    // IsConnected relies on.
    if (isSolid) return;
    connectionPoint1 = Owner().FindChild("connection_point_1");
    if (isStartTile || isGoalTile) return;
    connectionPoint2 = Owner().FindChild("connection_point_2");
}

void Tile::Update() {
    UpdateAppearance();
    UpdateFall();
    UpdateTurn();
}

void Tile::UpdateAppearance() {
    const float dt = Engine::Time::DeltaTime();
    Engine::Vec3 scale = GetTransform().LocalScale();
    if (!scaleAnim && scale.x < 1.0f) timer += dt;
    // The timer runs only while the tile waits. Growing at 3 per second takes about a third of a
    // second, so a delay of 0.2 s gives a full-sized tile after roughly 0.53 s.
    if (timer > randomTime && scale.x < 1.0f && !scaleAnim) {
        scaleAnim = true;
        if (Engine::SpriteRenderer* sprite = Sprite()) sprite->color = Engine::Color{1, 1, 1, 1};
    }
    if (!scaleAnim || isStartTile || isGoalTile) return;
    if (scale.x < 1.0f) {
        const float growth = 3.0f * dt;
        GetTransform().SetLocalScale({scale.x + growth, scale.y + growth, scale.z + growth});
    } else {
        // The last growth step can overshoot 1, so the next frame sets the exact size and ends the
        // animation.
        GetTransform().SetLocalScale({1, 1, 1});
        scaleAnim = false;
    }
}

void Tile::UpdateFall() {
    GameManager* manager = GameManager::instance;
    Engine::Rigidbody2D* body = rb.Get();
    if (!manager || !manager->Result().goalAchieved || !body) return;
    if (auto* box = GetComponent<Engine::BoxCollider2D>()) box->isTrigger = true;
    // Switching the body to Dynamic makes this condition false from then on, so the tile is thrown
    // only once.
    if (!connected && body->bodyType == Engine::RigidbodyType2D::Kinematic && !isStartTile && !isGoalTile) {
        if (Engine::SpriteRenderer* sprite = Sprite()) sprite->sortingOrder = FALLING_SORTING_ORDER;
        body->bodyType = Engine::RigidbodyType2D::Dynamic;
        body->constraints = Engine::RigidbodyConstraints2D::None;
        Engine::Random& random = Engine::Random::Global();
        const float a = random.Range(2.0f, 6.0f);
        const float b = random.Range(4.0f, 8.0f);
        const bool right = GetTransform().Position().x > 0.0f;
        // Thrown upwards and towards the middle: a tile at x = 1.5 with a = 4 and b = 6 gets (-4,
        // 6).
        body->AddImpulse({right ? -a : a, b});
        body->AddAngularImpulse(360.0f);
    }
    const Engine::Vec3 position = GetTransform().Position();
    if (position.y < FLOOR_Y) {
        GetTransform().SetPosition({position.x, FLOOR_Y, position.z});
        GetWorld().Destroy(*body);
        // With the reference cleared, later frames leave at the top of UpdateFall.
        rb = nullptr;
    }
}

void Tile::UpdateTurn() {
    if (!rotating) return;
    const float step = Engine::Time::DeltaTime() * rotationSpeed;
    const Engine::Vec3 euler = GetTransform().LocalEulerRaw();
    // From 0 to -90 at 60 frames per second the step is 15 degrees: five frames reach -75, and the
    // sixth would not stay above the target, so it lands exactly on -90.
    if (rotation - step > targetZ) {
        rotation -= step;
        GetTransform().SetLocalEulerAngles({euler.x, euler.y, rotation});
    } else {
        GetTransform().SetLocalEulerAngles({euler.x, euler.y, targetZ});
        rotating = false;
    }
}

// The target is measured from the current angle, so a call in the middle of a turn would end it
// off the quarter turn; check rotating first.
void Tile::BeginRotation() {
    rotation = GetTransform().LocalEulerAngles().z;
    targetZ = rotation - 90.0f;
    rotating = true;
}

bool Tile::IsConnected() {
    // A tile without a second track end, such as the start or goal, is judged by the first flag
    // alone.
    connected = connectionPoint2 ? p1Connected && p2Connected : p1Connected;
    return connected;
}

// Both tests are needed: a growing tile may already have reached 1 while its final size is not yet
// set.
bool Tile::Appeared() const { return !scaleAnim && GetTransform().LocalScale().x >= 1.0f; }

void Tile::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Tile>([](auto& t) {
        t.Field("type", &Tile::type)
            .Field("isStartTile", &Tile::isStartTile)
            .Field("isGoalTile", &Tile::isGoalTile)
            .Field("isFixed", &Tile::isFixed)
            .Field("isSolid", &Tile::isSolid)
            .Field("isRotatable", &Tile::isRotatable)
            .Field("p1Connected", &Tile::p1Connected)
            .Field("p2Connected", &Tile::p2Connected)
            .Field("row", &Tile::row)
            .Field("column", &Tile::column)
            .Field("rotating", &Tile::rotating)
            .Field("connected", &Tile::connected)
            .Field("rotationSpeed", &Tile::rotationSpeed)
            .Field("randomTime", &Tile::randomTime)
            .Field("rotation", &Tile::rotation)
            .Field("targetZ", &Tile::targetZ);
    });
}

namespace {
// The speed is shared by all tiles and outlives them, so a reset restores it; keep this value
// equal to the initial one in the header.
const bool registered = Engine::ResetHooks::Add("tile speed", [] { Tile::movSpeed = 15.0f; });
}  // namespace
