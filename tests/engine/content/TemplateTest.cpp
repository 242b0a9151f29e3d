/*
 * Loads YAML templates and tables from a temporary folder and checks the nodes, components and
 * shared data that come out, or the message of the error thrown. The fixture registers a small
 * component and writes one template that the tests include, override or load by name. Each test
 * then writes the files it needs before it loads them, since content is looked up in that folder
 * by name. Dish and Menu stand for table data, Stall for a component with a field of each kind the
 * tests read.
 */
#include "engine/content/Template.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Dish {
    int price = 0;
    Ease ease = Ease::Linear;

    // The names given here are the keys a file may use, and a member's type decides which values
    // pass: 1.5 for an int price is refused.
    void Describe(Fields& fields) { fields("price", price)("ease", ease); }
};

struct Menu {
    std::vector<Dish> dishes;

    void Describe(Fields& fields) { fields("dishes", dishes); }
};

struct Stall : Component {
    int price = 0;
    Color paint;
    Ref<Node> sign;
    std::vector<Ref<Stall>> stalls;
    Asset<Menu> menu;

    void Describe(Fields& fields) override
    {
        fields("price", price)("paint", paint)("sign", sign)("stalls", stalls)("menu", menu);
    }
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest()
    {
        Registry::Add<Stall>();
        Content::SetFolder(_folder);
        // The alpha of 80 in hexadecimal is 128 of 255, about 0.5, which a test reads back as
        // paint.a.
        Write("templates/Parts/Stall", "Stall: { price: 1, paint: '#FF000080' }\nchildren: [{ name: sign, scale: 2 }]");
    }

    ~TemplateTest() override { fs::remove_all(_folder); }

    void Write(const std::string& path, const std::string& text) const
    {
        fs::create_directories((_folder / path).parent_path());
        std::ofstream(_folder / (path + ".yaml")) << text;
    }

private:
    // The process id keeps test programs that run at the same time out of each other's folder. The
    // folder is set before the constructor's body uses it.
    fs::path _folder = fs::temp_directory_path() / ("feasto-templates-" + std::to_string(getpid()));
};

TEST_F(TemplateTest, IncludesOverridesAndRepeatsCompose)
{
    Write("templates/Market", R"(
Stall: { stalls: ./*, sign: ~ }
children:
  - { name: "stall{n}", repeat: 2, include: Parts/Stall }
  - name: fancy
    include: Parts/Stall
    Stall: { price: 9, enabled: false }
    override: { sign: { position: [1, 0] } }
  - { include: Parts/Stall, Stall: remove }
)");
    const Ref<Stall> market = Content::Load<Template>("Market")->Instantiate<Stall>();
    EXPECT_EQ(market->GetNode().Name(), "Market(Clone)");
    EXPECT_FALSE(market->sign);
    ASSERT_EQ(market->stalls.size(), 3);
    EXPECT_EQ(market->stalls[1]->GetNode().Name(), "stall2");
    // The override belongs to fancy alone, so the sign of a repeated stall stays at the origin.
    EXPECT_TRUE(Near(market->stalls[1]->sign->Position(), {0, 0}));

    const Stall& fancy = *market->stalls[2];
    EXPECT_EQ(fancy.price, 9);
    EXPECT_FALSE(fancy.IsEnabled());
    EXPECT_NEAR(fancy.paint.a, 0.5f, 0.01f);
    // Position (1, 0) plus scale (2, 2) gives (3, 2): the override moves the sign and keeps the
    // scale from the included template.
    EXPECT_TRUE(Near(fancy.sign->Position() + fancy.sign->Scale(), {3, 2}));
}

TEST_F(TemplateTest, ATableIsSharedWhileHeldAndFreedAfter)
{
    // The second dish merges the first, so it keeps OutBack while its own price of 4 wins over 3.
    Write("tables/Menu", "dishes: [&soup { price: 3, ease: OutBack }, { <<: *soup, price: 4 }]");
    Asset<Menu> menu = Content::Load<Menu>("Menu");
    EXPECT_EQ(menu->dishes.at(1).price, 4);
    EXPECT_EQ(menu->dishes.at(1).ease, Ease::OutBack);
    EXPECT_EQ(Content::Load<Menu>("Menu"), menu);

    // The exchange empties menu, and the pointer it returns dies at the end of this statement. The
    // watcher expires only if nothing else, such as a cache, still owns the table.
    const std::weak_ptr<const Menu> watched = std::exchange(menu, nullptr);
    EXPECT_TRUE(watched.expired());
}

TEST_F(TemplateTest, ALoadHandleStartsInactiveAndDestroysItsInstance)
{
    LoadHandle handle = LoadHandle::Load({"Parts/Stall"}, {});
    const Ref<Node> instance = handle.Instance();
    EXPECT_FALSE(instance->IsActive());
    handle.Release();
    EXPECT_FALSE(instance);
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(TemplateTest, EveryFaultNamesItsFileAndLine)
{
    Write("tables/Bad", "dishes:\n  - price: 1\n  - ease: Sideways");
    Write("templates/Loop", "\n\nchildren: [{ include: Loop }]");
    const std::pair<std::string, std::string> cases[] = {
        {"Stal: {}", "test.yaml:2: unknown component \"Stal\""},
        {"Stall: { prize: 1 }", "test.yaml:2: unknown field \"prize\""},
        {"Stall: { price: 1.5 }", "test.yaml:2: expected a whole number"},
        {"Stall: { paint: red }", "test.yaml:2: expected a colour"},
        {"Stall: { sign: nobody }", "test.yaml:2: there is no Node at \"nobody\""},
        {"Stall: { menu: Missing }", "test.yaml:2: there is no Menu \"Missing\""},
        {"Stall: { menu: Bad }", "tables/Bad.yaml:3: \"Sideways\" is not one of Linear"},
        {"colour: 1", "test.yaml:2: unknown key"},
        {"name: twice", "test.yaml:2: \"name\" is given twice"},
        {"position: [1, 2, 3]", "test.yaml:2: expected [x, y]"},
        {"children: { a: b }", "test.yaml:2: expected a list"},
        {"children: &self [*self]", "test.yaml:2: "},
        {"children: [}", "test.yaml:2: "},
        {"include: Loop", "templates/Loop.yaml:3: \"Loop\" includes itself"},
        {"override: { ghost: {} }", "test.yaml:2: there is no node \"ghost\""},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Make("name: test\n" + fault.first); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(fault.second)));
}

} // namespace
