/*
 * Tests the catalogue of wearable products, their models and the look of the hero who wears them.
 * The fixture defines a scene with a catalogue and a hero, and loading it again shows what
 * outlives the scene. Tests equip products by id and compare the names of the meshes then found on
 * the hero. The blade skins are measured on their own, without the fixture.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "content/models/blades.h"
#include "content/models/hero.h"
#include "engine/render/renderer.h"
#include "support/test_game.h"

namespace bv {
namespace {

using Names = std::vector<std::string>;

class Wardrobe : public testing::Test {
protected:
    Wardrobe() {
        // The builder runs at every load and points both references at the new objects, so tests
        // must go through the members and not keep older references.
        Use<Scenes>().Define("Wardrobe", [this](Scene& scene) {
            catalogue = AddCatalogue(scene);
            hero = scene.AddRoot("Hero");
            AddHeroLook(*hero);
        });
        Load();
    }

    void Load() {
        Use<Scenes>().Load("Wardrobe");
        game.Tick(2);
    }

    void Equip(int id) {
        for (const ProductRef& product : catalogue->Products()) {
            if (product->Id() == id) catalogue->Equip(*product);
        }
    }

    // Leaves out renderers without a mesh, which show nothing. The names come in hierarchy order,
    // so the expected lists read hat, head, body.
    static Names Shown(Object& model) {
        Names names;
        for (const auto& renderer : model.GetAllInChildren<MeshRenderer>()) {
            if (renderer->mesh) names.push_back(renderer->Owner().Name());
        }
        return names;
    }

    // Declared first, so that it is there before the constructor body uses it and is destroyed
    // after the references.
    TestGame game;
    Ref<ProductsContainer> catalogue;
    Ref<Object> hero;
};

TEST_F(Wardrobe, HoldsTheGroupsAndIdsThatSavesAndShopsRelyOn) {
    std::map<std::string, std::vector<int>> ids;
    std::vector<int> owned, worn;
    for (const ProductRef& product : catalogue->Products()) {
        ids[product->GroupId()].push_back(product->Id());
        if (catalogue->IsProductAvailable(*product)) owned.push_back(product->Id());
        if (catalogue->IsProductActive(*product)) worn.push_back(product->Id());
    }
    Names groups;
    for (const std::string& group : catalogue->GroupId()) {
        // The group's name with its first and last id in catalogue order, as in "store-hat 100
        // 108".
        groups.push_back(group + " " + std::to_string(ids[group].front()) + " " +
                         std::to_string(ids[group].back()));
        EXPECT_EQ(catalogue->GetCost(group) > 0, group != "prize-crystals") << group;
    }
    EXPECT_EQ(groups, (Names{"store-hat 100 108", "store-head 200 208", "store-body 300 308",
                             "store-exclusive-skin 410 424", "blade-common 1 5", "blade-rare 6 9",
                             "blade-epic 10 13", "blade-vip 500 514", "prize-crystals -301 -300"}));
    EXPECT_FALSE(catalogue->AreProductsWithSameId());
    EXPECT_EQ(worn, (std::vector{100, 200, 300, 1}));
    // Ids 410 to 414 and 500 to 514 make 5 + 15 = 20 products that are available from the start.
    // Once they are taken out, what is owned must be just what is worn.
    const auto ofVipSet = [](int id) { return (id >= 410 && id <= 414) || id >= 500; };
    EXPECT_EQ(std::erase_if(owned, ofVipSet), 20u);
    EXPECT_EQ(owned, worn);
}

TEST_F(Wardrobe, EveryItemHasAModelOfItsOwnThatFillsTheUnitBall) {
    std::set<const Mesh*> meshes;
    for (const ProductRef& product : catalogue->Products()) {
        Object& item = Instantiate(product->Object3D(), {game.AddRoot("Holder").SetActive(false)});
        const Ref<Object> model = item.FindChild("Model");
        const Mesh& mesh = *model->Get<MeshRenderer>()->mesh;
        float reach = 0;
        for (const Vertex& vertex : mesh.vertices) {
            // The farthest vertex must lie 0.5 from the origin, which makes a ball of diameter 1.
            reach = std::max(reach, glm::length(model->ToWorld(vertex.position)));
            ASSERT_NEAR(glm::length(vertex.normal), 1, 0.01f) << item.Name();
            ASSERT_EQ(vertex.color.a, 1) << item.Name();
        }
        EXPECT_NEAR(reach, 0.5f, 0.001f) << item.Name();
        // Compares addresses: insert reports false if an earlier product uses the same mesh
        // object.
        EXPECT_TRUE(meshes.insert(&mesh).second) << item.Name();
    }
}

TEST_F(Wardrobe, TheHeroWearsWhatIsEquippedAlsoAfterALoad) {
    struct Step {
        int id;
        Names shown;
        int kind;
    };
    EXPECT_EQ(Shown(*hero), (Names{"Cap", "Kid", "Jumper"}));
    // The steps build on each other: the crown of the first is still worn in the third. Kind 1
    // goes with an exclusive skin, which replaces all three parts.
    for (const auto& [id, shown, kind] : {Step{102, {"Crown", "Kid", "Jumper"}, 0},
                                          {208, {"Crown", "Chick", "Jumper"}, 0},
                                          {303, {"Crown", "Chick", "Bee"}, 0},
                                          {411, {"Knight"}, 1},
                                          {424, {"Policeman"}, 1}}) {
        Equip(id);
        EXPECT_EQ(Shown(*hero), shown);
        EXPECT_EQ(Shown(Clone(*hero)), shown);
        // The default of -1 matches neither kind, so a value that was never stored fails.
        EXPECT_EQ(Prefs().GetInt("CurrentPlayerSkinType", -1), kind);
        Load();
        EXPECT_EQ(Shown(*hero), shown);
    }
    // One ordinary hat ends the exclusive skin, and the head and body worn before it come back.
    Equip(101);
    EXPECT_EQ(Shown(*hero), (Names{"TopHat", "Chick", "Bee"}));
    EXPECT_EQ(Prefs().GetInt("CurrentPlayerSkinType", -1), 0);
}

TEST(BladeSkins, KeepToTheSizesThatTheBladeIsStackedBy) {
    for (int set = 0; set < BladeSkinCount(); ++set) {
        SCOPED_TRACE(BladeName(set));
        const auto& [tip, segment] = BladeSkinAt(set);
        EXPECT_NEAR(tip->bounds.Min().y, -2, 0.01f);
        EXPECT_NEAR(tip->bounds.Max().y, 0, 0.01f);
        // A pattern may reach a little into its neighbours, but never fall short of them.
        EXPECT_NEAR(segment->bounds.Min().y, -0.2f, 0.21f);
        // The tolerances allow a top from 4.99 to 5.41 and a bottom from -0.41 to 0.01, so a
        // segment always covers 0 to 5 to within 0.01.
        EXPECT_NEAR(segment->bounds.Max().y, 5.2f, 0.21f);
        EXPECT_NEAR(segment->bounds.extent.x, 1.3f, 0.35f);
        // Three indices make a triangle, so 199 triangles are the most allowed.
        EXPECT_LT(segment->indices.size() / 3, 200u);
    }
}

}  // namespace
}  // namespace bv
