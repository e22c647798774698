// The road tree check's reading and rules, on small step trees written as the host writes them.
#include "host/treeRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The stand-in picture list: the HUD's mail button carries its word, the chat plate none.
host::PictureWords standInWords()
{
    // Reads the host's own picture list by a path relative to the fixtures, so a picture whose
    // entry changes there can change the outcome of the button cases below.
    return host::pictureWordsFromList(std::string(TARVO_FIXTURE_DIR) + "/../../host/standin/pictures.json");
}

std::vector<host::TreeFinding> check(const std::string& tree, const std::string& step = "main/01-step.tree.txt",
                                     std::vector<host::TreeException> exceptions = {})
{
    host::TreeCheckSettings settings;
    settings.pictureWords = standInWords();
    settings.exceptions = std::move(exceptions);
    return host::checkStepTree(host::readStepTree(tree), step, settings);
}

// Joins the findings into one string, such as "button@4 button@6", or "" when there are none.
// Comparing it checks the rules, the lines, the count and the order at once. The order is the
// checker's own and is not sorted by line: a tree below expects "button@6 lone-number@5".
std::string rulesOf(const std::vector<host::TreeFinding>& findings)
{
    std::string rules;
    for (const host::TreeFinding& finding : findings) {
        rules += (rules.empty() ? "" : " ") + finding.rule + "@" + std::to_string(finding.line);
    }
    return rules;
}

// Depth of indentation decides the parent. The Sprite, indented by four spaces, hangs on the label
// at index 1; the last Node goes back to two spaces and so hangs on the scene at index 0, not on
// the node just before it.
TEST(TreeRulesTest, ReadsEveryFieldAndHangsChildrenOnTheirParent)
{
    const std::vector<host::TreeNode> nodes = host::readStepTree(
        "Scene tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1\n"
        "  not a node line\n"
        "  LabelTTF tag=4 name=\"n\" box=(1,2,30,40) opacity=200 drawn=100 visible=0 shown=0 role=button "
        "text=\"say \\\"hi\\\"\\nthere\" font=20 lines=2/1 ink=(3,4,5,6) clip=(0,0,10,20)\n"
        "    Sprite tag=-1 box=(0,0,9,9) opacity=255 drawn=255 visible=1 shown=0 picture=\"a/b.png\" missing=1\n"
        "  Node tag=-1 box=(0,0,1,1) opacity=255 drawn=255 visible=1 shown=1\n");
    // Five lines give four nodes, because the second line is no node and is skipped.
    ASSERT_EQ(nodes.size(), 4u);
    const host::TreeNode& label = nodes[1];
    EXPECT_EQ(label.line, 3);
    EXPECT_EQ(label.parent, 0);
    EXPECT_EQ(label.className, "LabelTTF");
    EXPECT_EQ(label.tag, 4);
    EXPECT_EQ(label.name, "n");
    EXPECT_EQ(label.box.x, 1);
    EXPECT_EQ(label.box.h, 40);
    EXPECT_EQ(label.opacity, 200);
    EXPECT_EQ(label.drawn, 100);
    EXPECT_FALSE(label.visible);
    EXPECT_FALSE(label.shown);
    EXPECT_EQ(label.role, "button");
    // Reading undoes the escapes the tree writer puts in: the backslash before each quote goes,
    // and the backslash with an n becomes a real line break.
    EXPECT_EQ(label.text, "say \"hi\"\nthere");
    // The field lines=2/1 is split at the slash: lines the text needs first, then lines its box
    // holds. The text rule compares the two.
    EXPECT_EQ(label.linesNeeded, 2);
    EXPECT_EQ(label.linesHeld, 1);
    EXPECT_EQ(label.ink.w, 5);
    EXPECT_TRUE(label.hasClip);
    EXPECT_EQ(label.clip.h, 20);
    // The parent is the label's index in the list, not its line number, which is 3.
    EXPECT_EQ(nodes[2].parent, 1);
    EXPECT_EQ(nodes[2].picture, "a/b.png");
    EXPECT_TRUE(nodes[2].missing);
    EXPECT_EQ(nodes[3].parent, 0);
}

TEST(TreeRulesTest, StandInPicturesCarryTheirWordsAndListedSheetsMatchByPart)
{
    const host::PictureWords words = standInWords();
    // The rule cases below lean on this picture as the one with a word and on the next as the
    // wordless one, there written without its folder. If either answer changed, many button cases
    // would turn round.
    EXPECT_TRUE(words.carriesWord("zhuui_btn_xiaobing.png"));
    EXPECT_FALSE(words.carriesWord("liaotian/liaotian_pic_dikuang.png"));
    EXPECT_TRUE(words.carriesWord("campaign_btn_bugei_1.png"));
    EXPECT_TRUE(words.carriesWord("bluezhumoveleft.png"));  // an arrow's sign
    EXPECT_TRUE(words.carriesWord("zhuui_btn_tiankuang.png"));  // the military menu's fields button
    EXPECT_TRUE(words.carriesWord("ui/ccbResources/tongyong/tongyong_btn_chonglian.png"));  // reconnect
    // A name the list does not know answers false, so a button that shows nothing but such a
    // picture is taken to have no word on it.
    EXPECT_FALSE(words.carriesWord("nowhere.png"));
}

// One tree and the exact findings it must give. The cases mostly stand in pairs around a rule's
// limit, one tree that breaks it and a near neighbour that does not, so a rule made looser or
// tighter shows up in one of them.
struct RuleCase {
    const char* name;
    // Holds the lines after the scene's. A node directly under the scene starts with two spaces
    // and each level below adds two more; a wrong indent would hang the node on another parent and
    // change what the rules see.
    const char* tree;  // below a 960 x 640 scene
    // The whole string must match, so a second, unexpected finding fails the case just as a
    // missing one does.
    const char* findings;  // rule@line, in order; "" for none
};

// Line 1 is the scene, line 2 the first node below.
const RuleCase kRuleCases[] = {
    // --- opacity ---
    {"OpaqueNodeDrawnAtNothingFires",
     "  Sprite tag=-1 box=(0,0,10,10) opacity=255 drawn=0 visible=1 shown=1 picture=\"zhuui_btn_xiaobing.png\"\n",
     "opacity@2"},
    {"FadedNodeDrawnAtNothingPasses",
     "  Sprite tag=-1 box=(0,0,10,10) opacity=100 drawn=0 visible=1 shown=1 picture=\"zhuui_btn_xiaobing.png\"\n", ""},
    {"HiddenNodeDrawnAtNothingPasses",
     "  Sprite tag=-1 box=(0,0,10,10) opacity=255 drawn=0 visible=0 shown=0 picture=\"zhuui_btn_xiaobing.png\"\n", ""},
    // --- text ---
    {"TextCutByTheScreenFires",
     "  LabelTTF tag=-1 box=(940,10,40,25) opacity=255 drawn=255 visible=1 shown=1 text=\"名字\" font=20 lines=1/1 "
     "ink=(940,10,40,25)\n",
     "text@2"},
    {"TextWhoseLettersStayOnTheScreenPasses",
     "  LabelTTF tag=-1 box=(-50,10,300,25) opacity=255 drawn=255 visible=1 shown=1 text=\"名字\" font=20 lines=1/1 "
     "ink=(80,10,40,25)\n",
     ""},
    {"TextCutByItsListFires",
     "  ScrollView tag=-1 box=(100,100,200,100) opacity=255 drawn=255 visible=1 shown=1\n"
     "    LabelTTF tag=-1 box=(100,180,40,25) opacity=255 drawn=255 visible=1 shown=1 text=\"名字\" font=20 lines=1/1 "
     "clip=(100,100,200,100)\n",
     "text@3"},
    {"TextScrolledWhollyOutOfItsListPasses",
     "  LabelTTF tag=-1 box=(100,300,40,25) opacity=255 drawn=255 visible=1 shown=1 text=\"名字\" font=20 lines=1/1 "
     "clip=(100,100,200,100)\n",
     ""},
    {"SpacesAsTextPass",
     "  LabelTTF tag=-1 box=(940,-10,40,25) opacity=255 drawn=255 visible=1 shown=1 text=\" \" font=20 lines=1/1\n",
     ""},
    {"TextAtTheEdgeOfAMapUnderTheWholeScreenPasses",
     "  LabelTTF tag=-1 box=(-5,431,16,20) opacity=255 drawn=255 visible=1 shown=1 text=\"富\" font=20 lines=1/1 "
     "clip=(0,0,960,640)\n",
     ""},
    {"TextNeedingMoreLinesThanItsBoxFires",
     "  LabelTTF tag=-1 box=(100,100,80,32) opacity=255 drawn=255 visible=1 shown=1 text=\"打败了\" font=28 "
     "lines=2/1\n",
     "text@2"},
    // --- panels ---
    {"TopPanelWithItsPlateAndVeilPasses",
     "  WKPanelLayer tag=101 box=(0,0,960,640) opacity=0 drawn=0 visible=1 shown=1 role=panel-layer\n"
     "    WKPanel tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
     "      Scale9Sprite tag=-1 box=(0,0,960,640) opacity=128 drawn=128 visible=1 shown=1 role=veil "
     "picture=\"shadow.png\"\n"
     "      Scale9Sprite tag=-1 box=(100,100,600,380) opacity=255 drawn=255 visible=1 shown=1 picture=\"plate.png\"\n",
     ""},
    {"TopPanelWithoutAPlateFires",
     "  WKPanelLayer tag=101 box=(0,0,960,640) opacity=0 drawn=0 visible=1 shown=1 role=panel-layer\n"
     "    WKPanel tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
     "      Scale9Sprite tag=-1 box=(0,0,960,640) opacity=128 drawn=128 visible=1 shown=1 role=veil "
     "picture=\"shadow.png\"\n"
     "      Scale9Sprite tag=-1 box=(100,100,600,380) opacity=255 drawn=255 visible=1 shown=1 missing=1\n",
     "panel@3"},
    {"OnlyTheTopPanelNeedsAPlate",
     "  WKPanelLayer tag=101 box=(0,0,960,640) opacity=0 drawn=0 visible=1 shown=1 role=panel-layer\n"
     "    WKPanel tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
     "    WKPanel tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
     "      Scale9Sprite tag=-1 box=(0,0,960,640) opacity=128 drawn=128 visible=1 shown=1 role=veil "
     "picture=\"shadow.png\"\n"
     "      Sprite tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 picture=\"plate.png\"\n",
     ""},
    {"TopPanelWhoseVeilDrawsNothingFires",
     "  WKPanelLayer tag=101 box=(0,0,960,640) opacity=0 drawn=0 visible=1 shown=1 role=panel-layer\n"
     "    WKPanel tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
     "      Scale9Sprite tag=-1 box=(0,0,960,640) opacity=128 drawn=128 visible=0 shown=0 role=veil "
     "picture=\"shadow.png\"\n"
     "      Sprite tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 picture=\"plate.png\"\n",
     "panel@4"},
    // --- strips ---
    {"FloatingStripFires",
     "  Sprite tag=20000 box=(300,280,360,60) opacity=0 drawn=0 visible=1 shown=1 role=strip "
     "picture=\"tongyong_pic_piaozidi_new.png\"\n",
     "strip@2"},
    // --- buttons ---
    {"ButtonWithAWordedPicturePasses",
     "  WKButton tag=-1 box=(100,5,80,85) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
     "    Scale9Sprite tag=-1 box=(100,5,80,85) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"zhuui_btn_xiaobing.png\"\n",
     ""},
    {"ButtonWithAWordlessPictureAndNoTitleFires",
     "  WKButton tag=-1 box=(100,5,80,85) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
     "    Scale9Sprite tag=-1 box=(100,5,80,85) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n",
     "button@2"},
    {"ButtonWithAWordlessPictureAndATitlePasses",
     "  WKButton tag=-1 box=(100,5,80,85) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
     "    Scale9Sprite tag=-1 box=(100,5,80,85) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n"
     "    LabelTTF tag=-1 box=(120,30,40,25) opacity=255 drawn=255 visible=1 shown=1 text=\"确定\" font=20 lines=1/1\n",
     ""},
    {"ButtonDrawingNothingFires",
     "  WKButton tag=-1 box=(100,5,80,85) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
     "    Scale9Sprite tag=-1 box=(100,5,80,85) opacity=255 drawn=255 visible=1 shown=1 missing=1\n"
     "    LabelTTF tag=-1 box=(140,47,0,0) opacity=255 drawn=255 visible=1 shown=1 text=\"\"\n",
     "button@2"},
    {"ButtonOnAWordedPictureOfItsSizePasses",
     "  Sprite tag=-1 box=(98,5,84,80) opacity=255 drawn=255 visible=1 shown=1 picture=\"zhuui_btn_xiaobing.png\"\n"
     "  WKButton tag=-1 box=(100,5,80,85) opacity=255 drawn=255 visible=1 shown=1 role=button\n",
     ""},
    {"ButtonUnderANameLaidOnItPasses",
     "  WKSubView tag=-1 box=(179,385,70,70) opacity=255 drawn=255 visible=1 shown=1\n"
     "    WKButton tag=1000 box=(179,385,70,70) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
     "      Scale9Sprite tag=-1 box=(179,385,70,70) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n"
     "    WKValueLabel tag=-1 box=(190,391,48,20) opacity=255 drawn=255 visible=1 shown=1 text=\"黄巾兵\" font=16 "
     "lines=1/1\n",
     ""},
    {"InvisibleButtonOverANameBelowItPasses",
     "  Sprite tag=-1 box=(10,460,220,40) opacity=255 drawn=255 visible=1 shown=1 picture=\"liaotian_pic_dikuang.png\"\n"
     "    WKCDTimerLabel tag=-1 box=(-40,477,160,45) opacity=255 drawn=255 visible=1 shown=1\n"
     "      WKStringLabel tag=-1 box=(45,468,150,25) opacity=255 drawn=255 visible=1 shown=1 text=\"迁移CD 02:00:00\" "
     "font=20 lines=1/1\n"
     "    WKButton tag=-1 box=(10,460,220,40) opacity=255 drawn=255 visible=1 shown=1 role=button\n",
     ""},
    {"NameUnderAButtonsOwnPictureOrBesideItIsNoTitle",
     "  WKSubView tag=-1 box=(100,100,300,100) opacity=255 drawn=255 visible=1 shown=1\n"
     "    WKValueLabel tag=-1 box=(110,110,48,20) opacity=255 drawn=255 visible=1 shown=1 text=\"黄巾兵\" font=16 "
     "lines=1/1\n"
     "    WKButton tag=-1 box=(100,100,70,70) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
     "      Scale9Sprite tag=-1 box=(100,100,70,70) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n"
     "    WKButton tag=-1 box=(300,100,70,70) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
     "      Scale9Sprite tag=-1 box=(300,100,70,70) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n"
     "    WKValueLabel tag=-1 box=(340,110,48,20) opacity=255 drawn=255 visible=1 shown=1 text=\"张角\" font=16 "
     "lines=1/1\n",
     "button@4 button@6"},
    {"ButtonFadedOutWholePasses",
     "  WKButton tag=-1 box=(475,5,90,71) opacity=0 drawn=0 visible=1 shown=1 role=button\n"
     "    Scale9Sprite tag=-1 box=(475,5,90,71) opacity=0 drawn=0 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n"
     "    LabelTTF tag=-1 box=(520,41,0,0) opacity=0 drawn=0 visible=1 shown=1 text=\"\"\n",
     ""},
    {"ButtonHalfFadedStillShowsAndFires",
     "  WKButton tag=-1 box=(475,5,90,71) opacity=100 drawn=100 visible=1 shown=1 role=button\n"
     "    Scale9Sprite tag=-1 box=(475,5,90,71) opacity=100 drawn=100 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n",
     "button@2"},
    {"ButtonFadedOutOverAPictureThatDrawsFires",
     "  WKButton tag=-1 box=(475,5,90,71) opacity=0 drawn=0 visible=1 shown=1 role=button\n"
     "    Scale9Sprite tag=-1 box=(475,5,90,71) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n",
     "button@2"},
    {"ButtonUnderItsCellsNamePasses",
     "  WKListCell tag=0 box=(259,364,220,56) opacity=255 drawn=255 visible=1 shown=1\n"
     "    WKButton tag=-1 box=(259,364,220,56) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
     "      Scale9Sprite tag=-1 box=(259,364,220,56) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n"
     "    WKValueLabel tag=-1 box=(336,378,66,28) opacity=255 drawn=255 visible=1 shown=1 text=\"青釭剑\" font=22 "
     "lines=1/1 ink=(336,378,66,28)\n",
     ""},
    {"ButtonBesideATextOutsideItsBoxFires",
     "  WKListCell tag=0 box=(259,364,220,56) opacity=255 drawn=255 visible=1 shown=1\n"
     "    WKButton tag=-1 box=(259,364,220,56) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
     "      Scale9Sprite tag=-1 box=(259,364,220,56) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n"
     "    WKValueLabel tag=-1 box=(500,378,66,28) opacity=255 drawn=255 visible=1 shown=1 text=\"青釭剑\" font=22 "
     "lines=1/1 ink=(500,378,66,28)\n",
     "button@3"},
    {"TapAreaOnAPlateWithItsMessagePasses",
     "  Sprite tag=-1 box=(46,113,400,140) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n"
     "    WKLabel tag=-1 box=(71,213,350,30) opacity=255 drawn=255 visible=1 shown=1 text=\"升官\" font=22 lines=1/1 "
     "ink=(71,215,44,28)\n"
     "    WKButton tag=-1 box=(46,113,400,140) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
     "      LabelTTF tag=-1 box=(246,183,0,0) opacity=255 drawn=255 visible=1 shown=1 text=\"\"\n",
     ""},
    {"TapAreaOnAWordlessPlateFires",
     "  Sprite tag=-1 box=(46,113,400,140) opacity=255 drawn=255 visible=1 shown=1 "
     "picture=\"liaotian_pic_dikuang.png\"\n"
     "    WKButton tag=-1 box=(46,113,400,140) opacity=255 drawn=255 visible=1 shown=1 role=button\n",
     "button@3"},
    {"ButtonOffTheScreenPasses",
     "  WKButton tag=-1 box=(-963,-30,115,90) opacity=255 drawn=255 visible=1 shown=1 role=button\n", ""},
    // --- file names ---
    {"FileNameAsTextFires",
     "  WKLabel tag=-1 box=(100,100,140,25) opacity=255 drawn=255 visible=1 shown=1 text=\"guanfu_big.png\"\n"
     "  WKLabel tag=-1 box=(100,200,140,25) opacity=255 drawn=255 visible=1 shown=1 text=\"pic_zhengzhi\"\n",
     "file-name@2 file-name@3"},
    {"FractionAndWordsAsTextPass",
     "  WKLabel tag=-1 box=(100,100,140,25) opacity=255 drawn=255 visible=1 shown=1 text=\"30/1053\"\n"
     "  WKLabel tag=-1 box=(100,200,140,25) opacity=255 drawn=255 visible=1 shown=1 text=\"Lv 12\"\n",
     ""},
    // --- cut pages ---
    {"PageCutByTheScreenFires",
     "  WKPanelLayer tag=101 box=(0,0,960,640) opacity=0 drawn=0 visible=1 shown=1 role=panel-layer\n"
     "    WKMailPage tag=-1 box=(96,-46,900,560) opacity=0 drawn=0 visible=1 shown=1 role=page\n",
     "cut@3"},
    {"PageInsideTheScreenPasses",
     "  WKPanelLayer tag=101 box=(0,0,960,640) opacity=0 drawn=0 visible=1 shown=1 role=panel-layer\n"
     "    WKMailPage tag=-1 box=(30,40,900,560) opacity=0 drawn=0 visible=1 shown=1 role=page\n",
     ""},
    {"TopLayerBackdropWiderThanTheScreenPasses",
     "  WKView tag=103 box=(0,0,960,640) opacity=0 drawn=0 visible=1 shown=1 role=top-layer\n"
     "    Sprite tag=-1 box=(0,0,1160,772) opacity=255 drawn=255 visible=1 shown=1 picture=\"startFilm_pic_bg1.jpg\"\n",
     ""},
    {"TopLayerPlateCutByTheScreenFires",
     "  WKView tag=103 box=(0,0,960,640) opacity=0 drawn=0 visible=1 shown=1 role=top-layer\n"
     "    WKPanel tag=-1 box=(100,100,700,500) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
     "      Scale9Sprite tag=-1 box=(0,0,960,640) opacity=128 drawn=128 visible=1 shown=1 role=veil "
     "picture=\"shadow.png\"\n"
     "      Sprite tag=-1 box=(100,100,700,560) opacity=255 drawn=255 visible=1 shown=1 picture=\"plate.png\"\n",
     "cut@5"},
    // --- lone numbers ---
    {"NumberAloneInAPanelFires",
     "  WKPanel tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
     "    Sprite tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 picture=\"plate.png\"\n"
     "    WKValueLabel tag=-1 box=(300,300,30,25) opacity=255 drawn=255 visible=1 shown=1 text=\"100\"\n"
     "    WKValueLabel tag=-1 box=(500,150,40,25) opacity=255 drawn=255 visible=1 shown=1 text=\"攻击\"\n",
     "lone-number@4"},
    {"NumberBesideAWordPasses",
     "  WKPanel tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
     "    WKValueLabel tag=-1 box=(300,300,30,25) opacity=255 drawn=255 visible=1 shown=1 text=\"100\"\n"
     "    WKValueLabel tag=-1 box=(250,300,40,25) opacity=255 drawn=255 visible=1 shown=1 text=\"攻击\"\n",
     ""},
    {"NumberBesideAnIconPasses",
     "  WKPanel tag=-1 box=(100,100,600,400) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
     "    WKValueLabel tag=-1 box=(300,300,30,25) opacity=255 drawn=255 visible=1 shown=1 text=\"100\"\n"
     "    Sprite tag=-1 box=(270,300,25,25) opacity=255 drawn=255 visible=1 shown=1 picture=\"gold.png\"\n",
     ""},
    {"NumberOutsideAPanelPasses",
     "  WKValueLabel tag=-1 box=(300,300,30,25) opacity=255 drawn=255 visible=1 shown=1 text=\"100\"\n", ""},
};

// Works on text alone, with no engine or scene running. In the panel cases the last panel in its
// layer is the top one, and only that one needs a plate and a veil that draws. A plate may be a
// little smaller than its panel: 600 x 380 is accepted for a panel of 600 x 400. A picture marked
// missing is no plate.
class TreeRulesCaseTest : public testing::TestWithParam<RuleCase> {};

// For text, the letters count and not the box. A box from -50 to 250 passes when its ink lies from
// 80 to 120, but ink from 940 to 980 is cut by the screen's edge at 960. In a list clipped from
// 100 to 200, text from 180 to 205 is cut in part and reported; text starting at 300 is scrolled
// out whole and passes.
TEST_P(TreeRulesCaseTest, NamesTheNodesThatBreakARule)
{
    const std::string tree =
        std::string("Scene tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1\n") + GetParam().tree;
    // A button's word may come from its picture, its title, or a text or worded picture lying with
    // it. A name drawn before the button is hidden by the button's own picture and does not count,
    // yet it does when the button draws no picture. A name from 340 to 388 on a button that ends
    // at 370 hangs over the edge and is no title. A number in a panel needs a word or icon close
    // by: gaps of 10 and 5 pass, and the panel's plate behind it is no icon.
    EXPECT_EQ(rulesOf(check(tree)), GetParam().findings);
}

// The case's name is made a std::string because the test library builds the test's name from it; a
// failure then names the tree that broke.
INSTANTIATE_TEST_SUITE_P(Trees, TreeRulesCaseTest, testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The text needs two lines where its box holds one, so the bare rules give "text@2". It ends in a
// space on purpose of matching: the exceptions are written without that space and must still find
// the node.
const char kResultTree[] =
    "Scene tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1\n"
    "  LabelTTF tag=-1 box=(440,398,80,32) opacity=255 drawn=255 visible=1 shown=1 text=\"打败了 \" font=28 "
    "lines=2/1\n";

TEST(TreeRulesTest, AnExceptionKeepsItsNodeOutOfTheFindingsOnItsStepOnly)
{
    // The exception applies when its rule, step, class and text fit; the three fields left empty
    // do not keep it from matching. The step is matched by part: "result-screen" is found in the
    // name of step 20 but not in that of step 21, where the same tree is reported again.
    const host::TreeException exception{"text", "result-screen", "LabelTTF", "打败了", "", "", "", "the game's own box"};
    EXPECT_EQ(rulesOf(check(kResultTree, "main/20-result-screen.tree.txt", {exception})), "");
    EXPECT_EQ(rulesOf(check(kResultTree, "main/21-back.tree.txt", {exception})), "text@2");
    // Names the same node and text but the rule "cut", so the text finding stays. An exception
    // excuses its node from one rule, not from the whole check.
    const host::TreeException otherRule{"cut", "", "LabelTTF", "打败了", "", "", "", "another rule"};
    EXPECT_EQ(rulesOf(check(kResultTree, "main/20-result-screen.tree.txt", {otherRule})), "text@2");
}

// The game's own numbers: the result's "打败了", the trade card's name tag, the campaign's chest layer, the
// formation board's slots, a countdown's stop button and time alone, the new-world map's tap area, the
// announcement's hidden shadow.
TEST(TreeRulesTest, TheGamesOwnNumbersAreExceptedWithTheirReasons)
{
    // The settings are filled by hand here because the helper's own run serves as the comparison
    // without exceptions. Both use the same picture words, so the exceptions are what makes the
    // results differ.
    host::TreeCheckSettings settings;
    settings.pictureWords = standInWords();
    settings.exceptions = host::gameTreeExceptions();
    // An entry without a reason fails the test, so an exception added to the game's list has to
    // say why it is there.
    for (const host::TreeException& exception : settings.exceptions) EXPECT_FALSE(exception.reason.empty());
    const std::string trade =
        "Scene tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1\n"
        "  Scale9Sprite tag=-1 box=(213,386,66,17) opacity=255 drawn=255 visible=1 shown=1 "
        "picture=\"wujiang_pic_wujiangmingdi.png\"\n"
        "    LabelTTF tag=-1 box=(213,386,45,14) opacity=255 drawn=255 visible=1 shown=1 text=\"楼兰商人\" font=16 "
        "lines=2/0\n";
    const std::string chests =
        "Scene tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1\n"
        "  WKView tag=103 box=(0,0,960,640) opacity=0 drawn=0 visible=1 shown=1 role=top-layer\n"
        "    WKCampaignBattleResult tag=-1 box=(130,-15,700,610) opacity=0 drawn=0 visible=1 shown=1\n"
        "      Sprite tag=-1 box=(130,-15,620,400) opacity=255 drawn=255 visible=1 shown=1 "
        "picture=\"battle/singlebattle/zhandou_pic_zhandoujieguodi.png\"\n";
    // The field without holds the findings expected when no exception is given; with the game's
    // exceptions the same tree must give none.
    struct Case {
        std::string tree;
        const char* step;
        const char* without;
    };
    const std::string formation =
        "Scene tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1\n"
        "  WKFormationControlCell tag=7 box=(301,285,91,86) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
        "    Scale9Sprite tag=-1 box=(301,285,91,86) opacity=255 drawn=255 visible=1 shown=1 "
        "picture=\"ui/ccbResources/wujiangmokuai/buzhen_pic_buzhenwujiangdi.png\"\n";
    // Breaks two rules at once. The time counts as a number although it has colons, and no word or
    // icon stands beside it. It runs from 690 to 786, past the button's right edge at 749, and
    // does not serve as the button's title.
    const std::string countdown =
        "Scene tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1\n"
        "  WKPanel tag=-1 box=(79,72,820,496) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
        "    Sprite tag=-1 box=(79,72,820,496) opacity=255 drawn=255 visible=1 shown=1 picture=\"plate.png\"\n"
        "    WKCDTimerLabel tag=-1 box=(689,517,106,50) opacity=255 drawn=255 visible=1 shown=1\n"
        "      WKStringLabel tag=-1 box=(690,506,96,30) opacity=255 drawn=255 visible=1 shown=1 text=\"01:02:03\"\n"
        "      WKButton tag=100 box=(689,507,60,50) opacity=255 drawn=255 visible=1 shown=1 role=button\n";
    const std::string newWorld =
        "Scene tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1\n"
        "  Layer tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1\n"
        "    Sprite tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1 "
        "picture=\"bg/newworld/newworld_pic_map.png\"\n"
        "    ControlButton tag=0 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1 role=button\n"
        "      Scale9Sprite tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1 missing=1\n";
    const std::string announcement =
        "Scene tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1\n"
        "  WKView tag=103 box=(0,0,960,640) opacity=0 drawn=0 visible=1 shown=1 role=top-layer\n"
        "    WKGonggaoPanel tag=-1 box=(180,100,600,400) opacity=255 drawn=255 visible=1 shown=1 role=panel\n"
        "      Scale9Sprite tag=-1 box=(-1919820,-1279900,3840000,2560000) opacity=200 drawn=200 visible=0 shown=0 "
        "role=veil picture=\"general/shadow.png\"\n"
        "      Sprite tag=-1 box=(180,100,600,400) opacity=255 drawn=255 visible=1 shown=1 picture=\"plate.png\"\n";
    // Each tree is paired with a step name, because the game's exceptions are looked up with it.
    // Some names are from "-faults" folders, so those exceptions have to hold for a run with
    // faults as well.
    for (const Case& row : {Case{kResultTree, "campaign/15-campaign-result.tree.txt", "text@2"},
                            Case{trade, "shop-faults/18-trade-made.tree.txt", "text@3"},
                            Case{chests, "world/08-city.tree.txt", "cut@4"},
                            Case{formation, "main/12-formation-page.tree.txt", "button@2"},
                            Case{countdown, "events/13-newbie-tasks.tree.txt", "button@6 lone-number@5"},
                            Case{newWorld, "world-faults/10-new-world-map.tree.txt", "button@4"},
                            Case{announcement, "main/03-start-screen.tree.txt", "panel@4"}}) {
        // The rows share one test, so a failure needs the step's name to tell which tree it came
        // from.
        SCOPED_TRACE(row.step);
        // The bare rules must report the tree first. Without this, a tree that breaks no rule
        // would pass the next check and prove nothing about the exception.
        EXPECT_EQ(rulesOf(check(row.tree, row.step)), row.without);
        EXPECT_EQ(rulesOf(host::checkStepTree(host::readStepTree(row.tree), row.step, settings)), "");
    }
}

// Checks the words a reader sees, which the rule and line in the other tests leave out.
TEST(TreeRulesTest, FindingNamesTheNodeAndWhatIsWrong)
{
    const std::vector<host::TreeFinding> findings = check(kResultTree);
    ASSERT_EQ(findings.size(), 1u);
    // The node is described by class, tag, text and box, in that order, though the tree line has
    // the box before the text. The text is quoted as it stands, with its last space kept, so it
    // can be searched for in the tree file.
    EXPECT_EQ(findings[0].node, "LabelTTF tag=-1 text=\"打败了 \" box=(440,398,80,32)");
    // The two numbers are those of lines=2/1 in the tree.
    EXPECT_EQ(findings[0].what, "needs 2 lines, its box holds 1");
}

}  // namespace
