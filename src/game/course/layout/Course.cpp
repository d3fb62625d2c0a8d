/*
 * Builds a playable course from its design when the component is created. The design gives a
 * floor, and the floor a plan of tee, hole, rails and routes, which the later steps read. Ground,
 * rails, patches, placed objects, pick-ups and camera work go into a detached layout, while the
 * parts record collects what the rest of the game needs to find. Plan, parts and layout then join
 * the object, and the scenery comes last, once the plan knows which places to keep clear.
 */
#include "game/course/layout/Course.h"

#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/TreeBuilder.h"
#include "game/course/elements/GhostObject.h"
#include "game/course/elements/MovingObstacle.h"
#include "game/course/elements/PipeTube.h"
#include "game/course/layout/CameraWork.h"
#include "game/course/layout/CourseSite.h"
#include "game/course/layout/Ground.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/layout/Patches.h"
#include "game/course/layout/RailRuns.h"
#include "game/course/layout/Rails.h"
#include "game/course/layout/Routes.h"
#include "game/course/layout/SlabCover.h"
#include "game/course/round/HoleComponentsContainer.h"

namespace vantorel {
namespace {

/// A placed object whose given height is this near the floor is meant to stand on it.
constexpr float SNAP_HEIGHT = 0.75f;
constexpr float TEE_CLEARANCE = 1.6f;
constexpr int TEE_PROBES = 12;

constexpr float CUP_DEPTH = 0.7f;
constexpr float BLOCKER_HEIGHT = 0.45f;

std::string Spelled(Vec3 vector) {
    return fmt::format("{} {} {}", vector.x, vector.y, vector.z);
}

Vec3 TeePosition(const CourseDesign::Spot& tee, const FloorMap& floor) {
    const Vec3 position = Drop(tee.at, floor, tee.where);
    for (const Vec2& point : CircleOutline(tee.at.at, TEE_CLEARANCE, TEE_PROBES)) {
        // The probes lie 30 degrees apart on a circle of 1.6 round the tee. The match must be
        // exact, and a probe that finds no floor fails too, as an empty height equals no number.
        if (floor.HeightNear(Raised(point, position.y)) != position.y) {
            tee.where.Fail("the tee needs level floor all round it");
        }
    }
    return position;
}

Vec3 PlacePosition(const PlaceDesign& place, const FloorMap& floor) {
    if (place.at.height) {
        const Vec3 given = Raised(place.at.at, *place.at.height);
        const std::optional<float> height = floor.HeightNear(given);
        // Over a floor at 0.5, a given height of 1 is dropped onto the floor, while 2 is kept as
        // it is. Where there is no floor, the given height stands.
        if (!height || std::abs(*height - given.y) > SNAP_HEIGHT) {
            return given;
        }
    }
    return Drop(place.at, floor, place.where);
}

/// All in one tree, so that they can refer to each other.
void AddPlaced(const CourseSite& site) {
    // The group is made here and has no place in the course file, so it borrows the tee's.
    XmlNode group{.name = "Object", .where = site.design.tee.where};
    group.Set({"name", "Placed", group.where});
    for (const PlaceDesign& place : site.design.placed) {
        XmlNode& use = group.children.emplace_back(place.use);
        // The lift is added after the snap to the floor, so it counts from the floor up.
        use.Set({"position", Spelled(PlacePosition(place, site.floor->map) + UP * place.lift), place.where});
        use.Set({"rotation", Spelled(UP * place.turn), place.where});
    }
    site.root.AddChild(BuildTree(group));
}

Object& AddPickUps(const CourseSite& site, std::string name, std::string_view what,
                   const std::vector<TrailDesign>& trails) {
    Object& parent = site.root.AddChild(std::move(name));
    const Object* first = nullptr;
    for (const TrailDesign& trail : trails) {
        for (const Vec3& position : FollowFloor(trail, trail.count, site.floor->map)) {
            // Only the first pick-up is built from the template. Later ones, in later trails too,
            // copy the one before and then get their own position. Without trails the parent stays
            // empty.
            Object& pickUp = first ? first->Copy(parent) : site.AddTemplate(what, parent);
            pickUp.position = position;
            first = &pickUp;
        }
    }
    return parent;
}

/// A tin of the cup's width, open where the floor is and closed at `height`.
void AddTin(Object& object, float height) {
    const Outline ring = CircleOutline(Vec2(0), CourseFloor::CUP_RADIUS, CourseFloor::CUP_SIDES);
    std::vector<Vec3> corners;
    // Starting from the last corner closes the ring.
    Vec2 from = ring.back();
    for (const Vec2& to : ring) {
        // Each side gets three triangles: two for the wall and one that runs from its far edge to
        // the middle of the closed end.
        corners.insert(corners.end(),
                       {Raised(from, 0), Raised(to, 0), Raised(to, height), Raised(from, 0), Raised(to, height),
                        Raised(from, height), Raised(from, height), Raised(to, height), UP * height});
        from = to;
    }
    object.Add<MeshCollider>().SetTriangles(corners);
}

/// A course plays the music and ambience named after it, "music_<course>", and its world's where it has none, so that a
/// course gains its own by the clip's name alone.
void AddSounds(const CourseSite& site, std::string_view course, std::string_view world) {
    std::map<std::string, std::string> clips;
    for (const std::string kind : {"music", "ambience"}) {
        const Sound own{fmt::format("{}_{}", kind, course)};
        // Each kind is chosen by itself, so a course can have its own music over its world's
        // ambience.
        clips[kind] = own.Exists() ? own.name : fmt::format("{}_{}", kind, world);
    }
    Log::Info("The course {} plays {} and {}", course, clips["music"], clips["ambience"]);
    site.AddTemplate("parts/sounds", site.root, {}, clips);
}

void AddTeeAndCup(const CourseSite& site, const CoursePlan& plan, LevelComponentsContainer& parts) {
    // The tee is dressed for its world, as the first thing the player sees of it.
    const Object& tee =
        site.AddTemplate("parts/tee", site.root, {plan.tee}, {{"world", ToLower(EnumName(site.design.world))}});
    for (const auto& spawn : tee.Find("Spawns")->Children()) {
        parts.spawnPositions.emplace_back(spawn.get());
    }
    // The tee template must hold at least one spawn, as the first is where the ball starts.
    parts.BallStartPosition = parts.spawnPositions.front();

    const Object& cup = site.AddTemplate("parts/cup", site.root, {plan.hole});
    parts.Hole = cup.Get<HoleComponentsContainer>();
    parts.BallInHoleCameraTarget = cup.Find("CameraTarget");
    // The flag shows its side to a ball that comes along the route.
    cup.Find("Flag")->rotation = LookRotation(Flat(plan.hole - plan.route[plan.route.size() - 2].position));
    // A negative height makes a pit with its bottom 0.7 down. The blocker's positive one makes a
    // drum that rises 0.45 to a closed top.
    AddTin(*cup.Find("Tin"), -CUP_DEPTH);
    AddTin(*parts.Hole->HoleBlocker, BLOCKER_HEIGHT);
}

void AddClearing(CoursePlan& plan, Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    // Points lie one unit apart and `to` is left out: a length of 2.5 gives points at 0, 1 and 2,
    // a length of 0 gives none. In a chain of stretches the next one begins with the point left
    // out.
    for (float along = 0; along < length; ++along) {
        plan.clearings.push_back(MoveTowards(from, to, along));
    }
}

void FindClearings(CoursePlan& plan, const Object& built) {
    for (const PipeTube* tube : built.GetAllInChildren<PipeTube>(Search::IncludeInactive)) {
        // A tube's path is in its own space, so the pose has to bring it into the world first.
        const Pose pose = tube->GetObject().WorldPose();
        const std::vector<Vec3> path = tube->Path();
        for (std::size_t next = 1; next < path.size(); ++next) {
            AddClearing(plan, pose.Apply(path[next - 1]), pose.Apply(path[next]));
        }
    }
    // A copy, so that the main route can join the list without becoming a branch of the plan.
    std::vector<Route> ways = plan.branches;
    ways.push_back(plan.route);
    for (const Route& way : ways) {
        for (std::size_t index = 1; index < way.size(); ++index) {
            // A link leads from the point that bears the mark to the next one.
            if (way[index - 1].isLink) {
                AddClearing(plan, way[index - 1].position, way[index].position);
            }
        }
    }
}

template <class T>
std::vector<Ref<T>> FindAll(const Object& root) {
    // Objects that are inactive at this time are found as well.
    const std::vector<T*> found = root.GetAllInChildren<T>(Search::IncludeInactive);
    return {found.begin(), found.end()};
}

std::unique_ptr<CoursePlan> MakePlan(const CourseDesign& design, const CourseFloor& floor) {
    auto plan = std::make_unique<CoursePlan>();
    plan->world = design.world;
    plan->scenery = design.scenery;
    plan->floor = floor.map;
    plan->outlines = floor.outlines;
    plan->bounds = floor.bounds;
    plan->tee = TeePosition(design.tee, floor.map);
    plan->hole = floor.hole;
    const std::vector<RailRun> runs = FindRailRuns(design, floor);
    plan->cover = std::make_shared<const FloorCover>(SlabCover(floor, runs));
    for (const RailRun& run : runs) {
        // Points along solid rails are left out; those of the other kinds are recorded as drops.
        if (run.kind != RailKind::Solid) {
            plan->drops.insert(plan->drops.end(), run.path.begin(), run.path.end());
        }
    }
    // Comes last because it works on the plan itself, which by now holds the floor, tee, hole and
    // cover.
    LayRoutes(design, *plan);
    return plan;
}

}  // namespace

REGISTER_COMPONENT(Course);

// Everything is built apart from the world, so that each creation step finds its component complete.
void Course::Create() {
    auto layout = std::make_unique<Object>("Layout");
    CourseSite site{design, std::make_shared<const CourseFloor>(design), *layout};
    std::unique_ptr<CoursePlan> plan = MakePlan(design, *site.floor);
    auto parts = std::make_unique<LevelComponentsContainer>();
    const std::string world = ToLower(EnumName(design.world));

    // The look is set before the ground, rails and patches are built, since each of them is handed
    // this site.
    site.look = site.AddTemplate("worlds/" + world, *layout)
                    .Get<CourseStyle>()
                    ->LookFor(plan->scenery.SeedFor(plan->bounds, plan->hole));
    AddSounds(site, object->name, world);
    BuildGround(site);
    BuildRails(site);
    BuildPatches(site);
    AddTeeAndCup(site, *plan, *parts);
    AddPlaced(site);
    parts->gemsParent = &AddPickUps(site, "Gems", "elements/gem", design.gems);
    // The parent holds nothing but gems, so its child count is their number.
    parts->GemsCount = parts->gemsParent->ChildCount();
    AddPickUps(site, "Coins", "elements/coin", design.coins);
    BuildAnchors(*plan, *layout, *parts);
    BuildFlyover(*plan, *layout, *parts);
    // Gathered only after patches and placed objects are in the layout; an obstacle added later
    // would be missing from the list.
    parts->movingObstacles = FindAll<MovingObstacle>(*layout);
    parts->GhostObjects = FindAll<GhostObject>(*layout);

    // Taken before the pointer is moved from. The move hands over ownership and leaves the plan
    // where it is, so the reference holds as long as the object keeps the plan.
    CoursePlan& finishedPlan = *plan;
    object->Add(std::move(plan));
    object->Add(std::move(parts));
    // The layout joins the object after the plan and parts, so they are already there when it
    // arrives. Clearings are sought only now because the tubes' world poses depend on where the
    // layout hangs.
    FindClearings(finishedPlan, object->AddChild(std::move(layout)));
    // Must follow the clearings, or the scenery would be created while the plan still lacks them.
    site.AddTemplate("scenery/" + world, *object);
}

}  // namespace vantorel
