/*
 * Checks how a script's text for an object, either a bare name or a path from a root, leads to
 * exactly one object in a scene. The fixture builds a small tree with unique names, names repeated
 * under different parents and siblings with the same name. Successful lookups are compared by the
 * full path of the object found, and refusals by the ScriptError text that FaultOf returns.
 */
#include "app/scenario/PathResolver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenario/ScriptError.h"

namespace app::scenario {
namespace {

using ::testing::HasSubstr;

// Canvas/{Panel/{Title, OK}, Left/Item, Right/Item, Twins/{Twin, Twin}}, World/Title
class PathResolverTest : public ::testing::Test {
 protected:
  // AddChild returns the new child, so chained calls go one level deeper each time.
  PathResolverTest() {
    engine::SceneObject& canvas = scene_.CreateRoot("Canvas");
    engine::SceneObject& panel = canvas.AddChild("Panel");
    panel.AddChild("Title");
    panel.AddChild("OK");
    canvas.AddChild("Left").AddChild("Item");
    canvas.AddChild("Right").AddChild("Item");
    engine::SceneObject& twins = canvas.AddChild("Twins");
    twins.AddChild("Twin");
    twins.AddChild("Twin");
    scene_.CreateRoot("World").AddChild("Title");
  }

  // A path that resolves is itself recorded as a failure; the empty string then fails the caller's
  // comparison too.
  std::string FaultOf(std::string_view path) {
    try {
      ResolvePath(scene_, path);
    } catch (const ScriptError& error) {
      return error.what();
    }
    ADD_FAILURE() << "resolved: " << path;
    return "";
  }

  engine::Scene scene_{"Menu"};
};

TEST_F(PathResolverTest, FindsAUniqueNameOrAPathFromARoot) {
  EXPECT_EQ(ResolvePath(scene_, "OK").Path(), "Canvas/Panel/OK");
  EXPECT_EQ(ResolvePath(scene_, "Canvas/Panel/Title").Path(), "Canvas/Panel/Title");
  EXPECT_EQ(ResolvePath(scene_, "World/Title").Path(), "World/Title");
  EXPECT_EQ(ResolvePath(scene_, "Canvas/Left/Item").Path(), "Canvas/Left/Item");
  EXPECT_EQ(ResolvePath(scene_, "World").Path(), "World");
}

TEST_F(PathResolverTest, ASharedNameListsEveryCandidate) {
  EXPECT_THAT(FaultOf("Item"), HasSubstr("\"Item\" names 2 objects in scene \"Menu\": "
                                         "\"Canvas/Left/Item\", \"Canvas/Right/Item\""));
  EXPECT_THAT(FaultOf("Title"), HasSubstr("\"Canvas/Panel/Title\", \"World/Title\""));
}

TEST_F(PathResolverTest, SiblingsThatShareAPathAreRefused) {
  // Both twins have this same full path, so no longer path could tell them apart.
  EXPECT_THAT(FaultOf("Canvas/Twins/Twin"), HasSubstr("same-named siblings"));
}

TEST_F(PathResolverTest, AMissingObjectListsTheObjectsWithItsName) {
  // The hints are looked up by the last part of the path, "Title", wherever it occurs in the
  // scene.
  EXPECT_THAT(FaultOf("Canvas/Title"),
              HasSubstr("no object in scene \"Menu\" at \"Canvas/Title\"; objects named "
                        "\"Title\": \"Canvas/Panel/Title\", \"World/Title\""));
  EXPECT_THAT(FaultOf("Nowhere"), HasSubstr("no object in scene \"Menu\" is named \"Nowhere\""));
  // A path has to begin at a root; Panel lies under Canvas, so this fails although Canvas/Panel/OK
  // exists.
  EXPECT_THAT(FaultOf("Panel/OK"), HasSubstr("at \"Panel/OK\"; objects named \"OK\""));
  // The trailing slash leaves an empty last part, which is the name reported.
  EXPECT_THAT(FaultOf("Canvas/"), HasSubstr("is named \"\""));
}

}  // namespace
}  // namespace app::scenario
