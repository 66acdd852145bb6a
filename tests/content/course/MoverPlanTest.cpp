// Moving pieces in course files: every mover with its fields, track axes turned into world axes
// after a corner, and bad fields named with the file, the level, the step and the field.
#include <gmock/gmock.h>

#include <string>

#include "content/course/CoursePlan.h"

using namespace content;
using ::testing::HasSubstr;

namespace {

// A level of one movers step behind the given route steps.
std::string Level(const std::string& before, const std::string& pieces, const std::string& stepFields = "") {
    // The three strings are spliced in as they stand, so each brings its own commas: before must
    // end with one, stepFields must start with one, and pieces is a comma list without its
    // brackets. With an empty before, the movers step is step 1 of level 1 in the error messages,
    // and its length of 10 is what bounds a piece's 'at'.
    return R"({"levels":[{"route":[)" + before + R"({"type":"movers","length":10)" + stepFields + R"(,"pieces":[)" +
           pieces + R"(]},{"type":"finish"}]}]})";
}

// The pointers lead into level.pieces, in that order, so they hold only while the level lives and
// its pieces stay put. Pieces without a mover are passed over, which lets a test index the movers
// in the order it wrote them.
std::vector<const Piece*> Movers(const LevelPlan& level) {
    std::vector<const Piece*> out;
    for (const Piece& p : level.pieces)
        if (p.mover) out.push_back(&p);
    return out;
}

} // namespace

TEST(MoverPlan, EveryMoverKindIsReadWithItsFields) {
    // Seven pieces with one mover each, in the order the checks below index them. The third names
    // its follower as movingObject 3, which counts this step's pieces from zero and so means the
    // fourth, the one with isAttatched.
    const CourseLoad load = ParseCourse(
        Level("", R"({"name":"Pendulum","up":3,"center":[0,-2.4,0],"AnimationManager":{"changeSpeed":true,"animSpeed":1.5}},
                     {"piece":"ground","MRS_Manager":{"movementProps":{"moveTowards":"upDown","movementStyle":"inLoop","moveDistance":1.5,"moveSpeed":2,"randomMoveDelay":true,"minMoveDelay":0.5,"maxMoveDelay":1}}},
                     {"MovementManager":{"moveTowards":"across","movementStyle":"inLoop","moveDistance":3,"moveSpeed":4,"canStop":true,"movingObject":3}},
                     {"MovementManager":{"moveTowards":"across","movementStyle":"inLoop","moveDistance":3,"moveSpeed":4,"canStop":true,"isAttatched":true}},
                     {"HurdleMovements":{"moveLeftRight":true,"targetPos":[2,0,0],"moveSpeed":2}},
                     {"piece":"decoration","across":4,"Rotate":{}},
                     {"piece":"decoration","across":-4,"ObjectRotator":{"RotateAxis":"Z","RotarSpeed":-90,"initialValue":10}})",
              R"(,"jumpPads":[1],"checkpoints":[0.5,9])"),
        "movers.json", CourseKind::Normal);
    ASSERT_TRUE(load.set) << load.error;
    const LevelPlan& level = load.set->levels[0];
    const auto movers = Movers(level);
    // A wrong count must end the test here, since the lines below index up to movers[6].
    ASSERT_EQ(movers.size(), 7u);
    EXPECT_EQ(movers[0]->mover->kind, MoverKind::AnimationManager);
    EXPECT_EQ(movers[0]->tag, "Hurdle");
    // The file's 'center' arrives as the piece's offset.
    EXPECT_EQ(movers[0]->offset, engine::Vec3(0.f, -2.4f, 0.f));
    EXPECT_FLOAT_EQ(movers[0]->mover->animation.animSpeed, 1.5f);
    EXPECT_EQ(movers[1]->tag, "MovingTrack");
    EXPECT_TRUE(movers[1]->mover->movementProps.isInLoop);
    EXPECT_FLOAT_EQ(movers[1]->mover->movementProps.maxMoveDelay, 1.f);
    // The 3 in the file counts within the step, while the plan holds an index into all the level's
    // pieces. Comparing addresses proves it was translated to the right piece. The check for a
    // negative value comes first because the cast to size_t would turn -1 into a huge index.
    const int follower = movers[2]->mover->movingObject;
    ASSERT_GE(follower, 0);
    EXPECT_EQ(&level.pieces[static_cast<size_t>(follower)], movers[3]);
    EXPECT_TRUE(movers[3]->mover->shuttle.isAttatched);
    EXPECT_TRUE(movers[4]->mover->hurdle.moveLeftRight);
    EXPECT_FALSE(movers[5]->solid);
    EXPECT_EQ(movers[6]->mover->rotator.RotateAxis, game::ObjectRotator::Axis::Z);
}

TEST(MoverPlan, AcrossAndAlongTheTrackFollowTheTrackAroundCorners) {
    // After a right turn the track runs along +x: across (to the right) is -z.
    const std::string piece =
        R"({"piece":"ground","size":[4,0.5,2],"MRS_Manager":{"movementProps":{"moveTowards":"across","movementStyle":"inLoop","moveDistance":3,"moveSpeed":1},"rotationProps":{"rotateTowards":"along","rotationStyle":"pingPong","rotationAngle":20,"rotationSpeed":10},"scaleProps":{"scaleTo":"across","scaleValue":2}}})";
    struct Case {
        std::string before;
        game::MovementProperties::MovementState axis;
        float distance;
        game::RotationProperties::RotationDirection turnAxis;
        float angle;
        game::ScaleProperties::ScaleState scaled;
        engine::Vec3 size;
    };
    using MS = game::MovementProperties::MovementState;
    using RD = game::RotationProperties::RotationDirection;
    using SS = game::ScaleProperties::ScaleState;
    // Across is +x on the starting heading, -z after a right turn and +z after a left one, so 3
    // across becomes leftRight 3, backForth -3 and backForth 3. Along is +z, +x and -x, and 20
    // degrees about -x is written as -20 about x. The size, 4 across by 2 along, swaps its x and z
    // after either corner.
    for (const Case& c : {Case{"", MS::leftRight, 3.f, RD::zAxis, 20.f, SS::xAxis, {4.f, 0.5f, 2.f}},
                          Case{R"({"type":"turn","direction":"right"},)", MS::backForth, -3.f, RD::xAxis, 20.f, SS::zAxis, {2.f, 0.5f, 4.f}},
                          Case{R"({"type":"turn","direction":"left"},)", MS::backForth, 3.f, RD::xAxis, -20.f, SS::zAxis, {2.f, 0.5f, 4.f}}}) {
        const CourseLoad load = ParseCourse(Level(c.before, piece), "turns.json", CourseKind::Normal);
        ASSERT_TRUE(load.set) << load.error;
        // The vector of movers is gone after this line, but the reference stays good because it
        // leads into load, which lives to the end of the loop body.
        const Piece& p = *Movers(load.set->levels[0]).at(0);
        SCOPED_TRACE(c.before);
        EXPECT_EQ(p.yaw, 0.f);   // an MRS_Manager stands unturned, where world and local agree
        EXPECT_EQ(p.mover->movementProps.moveTowards, c.axis);
        EXPECT_FLOAT_EQ(p.mover->movementProps.moveDistance, c.distance);
        EXPECT_EQ(p.mover->rotationProps.rotateTowards, c.turnAxis);
        EXPECT_FLOAT_EQ(p.mover->rotationProps.rotationAngle, c.angle);
        EXPECT_EQ(p.mover->scaleProps.scaleTo, c.scaled);
        EXPECT_EQ(p.size, c.size);
    }
}

TEST(MoverPlan, BadFieldsNameTheFileTheLevelTheStepAndTheField) {
    struct Case {
        std::string pieces;
        const char* want;
    };
    // Each wanted text is a fragment of the error. The first case spells out the whole prefix of
    // file, level, step and piece; later ones keep to the part that matters to them. Messages
    // count pieces from 1, though movingObject counts from 0. In the case with axis W the second
    // piece is out of range as well, and the error must still speak of piece 1.
    for (const Case& c : {
             Case{R"({"MRS_Manager":{"movementProps":{"movementStyle":"inLoop","fixMoveDelay":true,"randomMoveDelay":true}}})",
                  "bad.json: level 1: step 1: piece 1: 'MRS_Manager.movementProps' sets both a fixed and a random pause"},
             Case{R"({"MRS_Manager":{"scaleProps":{"scaleStyle":"pingPong","fixScaleDelay":true,"randomScaleDelay":true}}})",
                  "'MRS_Manager.scaleProps' sets both a fixed and a random pause"},
             Case{R"({"MRS_Manager":{"rotationProps":{"rotationStyle":"onlyOnce","fixRotationDelay":true}}})",
                  "'MRS_Manager.rotationProps' pauses, but only an inLoop or pingPong turn pauses"},
             Case{R"({"MRS_Manager":{"movementProps":{"moveSpeed":500}}})",
                  "step 1: piece 1: 'MRS_Manager.movementProps.moveSpeed' must lie between 0 and 50"},
             Case{R"({"MRS_Manager":{"movementProps":{"moveTowards":"sideways"}}})",
                  "'MRS_Manager.movementProps.moveTowards' must be one of none, upDown, leftRight, backForth, across, along"},
             Case{R"({"MRS_Manager":{"movementProps":{"moveSped":5}}})", "'MRS_Manager.movementProps.moveSped' is not a field"},
             Case{R"({"MRS_Manager":{"scaleProps":{"scaleTime":0}}})", "'MRS_Manager.scaleProps.scaleTime' must lie between"},
             Case{R"({"name":"Sack ","AnimationManager":{}})", "piece 1: 'name' \"Sack \" plays no animation"},
             Case{R"({"HurdleMovements":{"moveSpeed":2}})", "'HurdleMovements' needs one of moveUpDown"},
             Case{R"({"HurdleMovements":{"moveUpDownForward":true,"targetPos":[0,2,0],"moveSpeed":2}})",
                  "piece 1: 'HurdleMovements.moveUpDownForward' turns back where its 'targetPos' along equals its start"},
             Case{R"({"HurdleMovements":{"moveUpDown":true,"targetPos":[0,0,3],"moveSpeed":2}})",
                  "'HurdleMovements.moveUpDown' turns back where its 'targetPos' up equals its start"},
             Case{R"({"MovementManager":{"movingObject":0}})", "'MovementManager.movingObject' must be another piece of this step"},
             Case{R"({"Rotate":{},"ObjectRotator":{}})", "carries exactly one of"},
             Case{R"({"ObjectRotator":{"RotateAxis":"W"}},{"at":11,"Rotate":{}})", "piece 1: 'ObjectRotator.RotateAxis' must be one of X, Y, Z"},
             Case{R"({"Rotate":{}},{"at":11,"Rotate":{}})", "piece 2: 'at' must lie between 0 and 10"},
         }) {
        const CourseLoad load = ParseCourse(Level("", c.pieces), "bad.json", CourseKind::Normal);
        // A single bad field leaves the whole set empty; the course is not loaded in part.
        EXPECT_FALSE(load.set) << c.pieces;
        EXPECT_THAT(load.error, HasSubstr(c.want));
    }
    // The gap belongs to the step, not to a piece, so it goes in through stepFields and its error
    // names no piece. It is refused because it runs backwards, from 6 to 2.
    EXPECT_THAT(ParseCourse(Level("", R"({"Rotate":{}})", R"(,"gap":[6,2])"), "bad.json", CourseKind::Normal).error,
                HasSubstr("step 1: 'gap' must be [from, to]"));
}
