/*
 * Couples display objects to Box2D bodies through links, each of which remembers the pose on which
 * the two last agreed. A step drops the links of removed objects, carries the game's own moves
 * over to the bodies, runs Box2D and copies the poses of moving bodies back. Contacts are gathered
 * while Box2D runs and sent afterwards, when listeners may add or remove bodies.
 */
#include "engine/physics/physics.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/core/lookup.hpp"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// By default 60 content units become 2 metres. A unit of 1 leaves the numbers as they are, for
// gravity and impulses, which are already in metres.
b2Vec2 toWorld(Vec2 vector, double unit = kPixelsPerMetre) {
    return {static_cast<float>(vector.x / unit), static_cast<float>(vector.y / unit)};
}

Vec2 toContent(b2Vec2 vector) {
    return Vec2{vector.x, vector.y} * kPixelsPerMetre;
}

struct Link {
    Handle<Object> object;
    b2Body* body;
    // The object's pose when the two last agreed.
    Vec2 position;
    double rotation = 0;

    void moveBody() {
        position = object->position();
        rotation = object->rotation;
        body->SetTransform(toWorld(position), static_cast<float>(rotation / kDegreesPerRadian));
    }

    void moveObject() {
        object->moveTo(position = toContent(body->GetPosition()));
        object->rotation = rotation = body->GetAngle() * kDegreesPerRadian;
    }

    // Compared exactly, as the link records the same values that it reads from or gives to the
    // object. A difference then means that the object was moved from outside.
    bool isBodyBehind() const {
        return object->position() != position || object->rotation != rotation;
    }

    // A fixed or sleeping body does not move by itself, so its pose need not be copied to the
    // object.
    bool isMoving() const { return body->GetType() == b2_dynamicBody && body->IsAwake(); }
};

}  // namespace

struct Physics::World : b2ContactListener {
    b2World box2d{{0, 0}};
    std::vector<Link> links;
    std::vector<Collision> collisions;

    Link* find(const Handle<Object>& object) {
        const auto link = findBy(links, object, &Link::object);
        return link == links.end() ? nullptr : &*link;
    }

    template <class Predicate>
    void removeLinks(Predicate shouldGo) {
        // The predicate also destroys the body, which works because erase_if asks just once for
        // each link. Box2D does not allow this during its own step.
        std::erase_if(links, [&](const Link& link) {
            if (!shouldGo(link)) return false;
            box2d.DestroyBody(link.body);
            return true;
        });
    }

    void wakeAll() {
        for (const Link& link : links) link.body->SetAwake(true);
    }

    // Called from within the Box2D step, while the world is locked, so the pair is only noted
    // here. The lookup goes unchecked because addBody gives each body its link before another step
    // can run.
    void BeginContact(b2Contact* contact) override {
        const auto objectOf = [&](b2Fixture* fixture) {
            return findBy(links, fixture->GetBody(), &Link::body)->object;
        };
        collisions.push_back({objectOf(contact->GetFixtureA()), objectOf(contact->GetFixtureB())});
    }
};

Physics::Physics(Dispatcher& dispatcher)
    : dispatcher_(dispatcher), world_(std::make_unique<World>()) {
    world_->box2d.SetContactListener(world_.get());
}

Physics::~Physics() = default;

void Physics::stop() {
    // Pausing alone would keep the speeds, and the next start would carry on with them.
    pause();
    for (const Link& link : world_->links) {
        link.body->SetLinearVelocity({0, 0});
        link.body->SetAngularVelocity(0);
    }
}

void Physics::setGravity(Vec2 gravity) {
    world_->box2d.SetGravity(toWorld(gravity, 1));
    // Box2D does not wake sleeping bodies when gravity changes, so a resting one would stay where
    // it is.
    world_->wakeAll();
}

Vec2 Physics::gravity() const {
    return {world_->box2d.GetGravity().x, world_->box2d.GetGravity().y};
}

void Physics::addBody(const Handle<Object>& object, const Body& body) {
    // Keeps it to one link for each object, which find relies on, since it returns a single match.
    removeBody(object);
    if (!object) return;

    b2BodyDef definition;
    definition.type = body.type == Body::Type::dynamic ? b2_dynamicBody : b2_staticBody;
    definition.fixedRotation = body.isUpright;
    Link link{object, world_->box2d.CreateBody(&definition)};
    link.moveBody();

    const Box box = body.shape ? Box::around({}, *body.shape) : object->localBounds();
    // Box2D takes half extents. Sides under 1 unit count as 1, as a polygon needs some area: a 60
    // by 0 box gets halves of 1 and 1/60 metres.
    const b2Vec2 half = toWorld({std::max(box.width(), 1.0) / 2, std::max(box.height(), 1.0) / 2});
    b2PolygonShape shape;
    // The body's origin is the object's position, so a box that is not centred there needs its
    // offset.
    shape.SetAsBox(half.x, half.y, toWorld(box.centre()), 0);

    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = static_cast<float>(body.density);
    fixture.friction = static_cast<float>(body.friction);
    fixture.restitution = static_cast<float>(body.bounce);
    fixture.isSensor = body.isSensor;
    link.body->CreateFixture(&fixture);
    world_->links.push_back(link);
}

void Physics::removeBody(const Handle<Object>& object) {
    world_->removeLinks([&](const Link& link) { return link.object == object; });
}

Vec2 Physics::velocity(const Handle<Object>& object) const {
    const Link* link = world_->find(object);
    return link ? toContent(link->body->GetLinearVelocity()) : Vec2{};
}

void Physics::setVelocity(const Handle<Object>& object, Vec2 velocity) {
    if (const Link* link = world_->find(object)) link->body->SetLinearVelocity(toWorld(velocity));
}

void Physics::applyImpulse(const Handle<Object>& object, Vec2 impulse, Vec2 point) {
    Link* link = world_->find(object);
    if (!link) return;
    // Without this the turning effect of the impulse would be worked out from the body's old
    // place.
    if (link->isBodyBehind()) link->moveBody();
    link->body->ApplyLinearImpulse(toWorld(impulse, 1), toWorld(point), true);
}

void Physics::step(Duration time) {
    // Comes before the check for running, so that bodies of removed objects go even during a
    // pause, and before the loops below, which use each object unchecked.
    world_->removeLinks([](const Link& link) { return !link.object; });
    if (!isRunning_) return;

    for (Link& link : world_->links) {
        if (!link.isBodyBehind()) continue;
        link.moveBody();
        world_->wakeAll();  // a sleeping body would not notice what is moved into it
    }
    world_->box2d.Step(std::chrono::duration<float>(time).count(), kVelocityIterations,
                       kPositionIterations);
    for (Link& link : world_->links) {
        if (link.isMoving()) link.moveObject();
    }
    for (const Collision& collision : std::exchange(world_->collisions, {})) {
        // A listener to an earlier collision may have removed either object, so both are checked
        // right before each send.
        if (collision.object1 && collision.object2) dispatcher_.send(events::collision, collision);
    }
}

bool Physics::isMoving() const {
    return isRunning_ &&
           std::any_of(world_->links.begin(), world_->links.end(), std::mem_fn(&Link::isMoving));
}

std::size_t Physics::bodyCount() const {
    // Links of removed objects linger until the next step, so only those with a living object
    // count.
    return std::count_if(world_->links.begin(), world_->links.end(),
                         [](const Link& link) { return static_cast<bool>(link.object); });
}

}  // namespace engine
