// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Button 1 in the playfield: a click on the planet while the restart code is shown takes the
// three texts away; pixels count from the client's bottom-left corner.
#include <QAction>
#include <QTest>

#include "shell/client_widget.h"
#include "shell/game_menu.h"
#include "sound/settings.h"
#include "tests/shell/shell_fixture.h"
#include "world/kept_objects.h"

namespace {

class ClickTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    menuItem(windowSizeItem(5))->trigger();
  }
  void TearDown() override {
    world().kept.restartCaptionText = world().kept.restartCodeText = world().kept.clickPromptText = nullptr;
    ShellTest::TearDown();
  }
  void showRestartCode() {
    world().kept.restartCaptionText = makeObject<ProbeObject>(world());
    world().kept.restartCodeText = makeObject<ProbeObject>(world());
    world().kept.clickPromptText = makeObject<ProbeObject>(world());
  }
  // Qt counts rows from the top.
  void clickAt(int x, int yFromBottom) {
    QTest::mouseClick(clientWindow(), Qt::LeftButton, {},
                      QPoint(x, clientWindow()->height() - 1 - yFromBottom));
  }
};

TEST_F(ClickTest, AClickOnThePlanetTakesTheRestartTextsAway) {
  showRestartCode();
  clickAt(250, 250);  // world (0, 0)
  EXPECT_EQ(world().kept.restartCaptionText, nullptr);
  EXPECT_EQ(world().kept.restartCodeText, nullptr);
  EXPECT_EQ(world().kept.clickPromptText, nullptr);
  EXPECT_EQ(world().objectList, nullptr);
}

TEST_F(ClickTest, AClickBesideThePlanetLeavesThemThere) {
  struct Case {
    const char* name;
    int x, y;
  };
  // At 500 pixels one pixel is 4 world units: 20 pixels are 80 units, the planet's radius.
  for (Case c : {Case{"right on the edge", 270, 250}, Case{"top edge", 250, 270}, Case{"the corner", 0, 0}}) {
    SCOPED_TRACE(c.name);
    showRestartCode();
    GameObject* prompt = world().kept.clickPromptText;
    clickAt(c.x, c.y);
    EXPECT_EQ(world().kept.clickPromptText, prompt);
    while (world().objectList) delete world().objectList;
  }
  world().kept.clickPromptText = nullptr;
}

TEST_F(ClickTest, JustInsideTheRadiusCounts) {
  showRestartCode();
  clickAt(269, 250);  // 76 units
  EXPECT_EQ(world().kept.clickPromptText, nullptr);
}

TEST_F(ClickTest, TheRowsAreCountedFromTheBottom) {
  // The client is 502 rows high: Qt's row r is row 501 - r from below, and the planet's centre
  // is row 250 from below. Row 270 from the top lies 76 units below the centre (inside);
  // row 231 from the top lies 80 units above it (outside). Rows counted from the top would
  // give the opposite answers.
  showRestartCode();
  QTest::mouseClick(clientWindow(), Qt::LeftButton, {}, QPoint(250, 231));
  EXPECT_NE(world().kept.clickPromptText, nullptr);
  QTest::mouseClick(clientWindow(), Qt::LeftButton, {}, QPoint(250, 270));
  EXPECT_EQ(world().kept.clickPromptText, nullptr);
}

}  // namespace
