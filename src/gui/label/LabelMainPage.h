#pragma once

#include "label/LabelMainSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class PageTabControl;
class LabelTextPage;
class LabelAnimationPage;

// The "Main Settings" page of the label tab set: name, position and size, images or painted
// colours, colouring, transparency, moving and the window flags of the label. Some of its check
// boxes switch tabs of the label tab set and controls of the Text and Animation pages.
class LabelMainPage : public RowPage<LabelMainSettings> {
    Q_OBJECT
public:
    // The controls its handlers, the Label Hook page and the window switch, by their control
    // numbers; the page's table gives the others by number alone.
    enum Control : int {
        Cursor = 1014,
        CursorButton = 1015,
        Ghosted = 1036,
        AlphaFade = 1038,
        AlphaTransparency = 1042,
        TransparencyMode = 1043,
        Moveable = 1049,
        MoveModifierKey = 1050,
        MoveButton = 1051,
        UseTextEdit = 1052,
        AlphaMap = 1066,
        SolidPainting = 1134,
        NormalBgColor = 1135,
        BevelSize = 1136,
        NormalLightBorderColor = 1137,
        NormalBgColorButton = 1138,
        NormalLightBorderColorButton = 1139,
        NormalDarkBorderColor = 1140,
        NormalDarkBorderColorButton = 1141,
        HoverBgColor = 1142,
        HoverBgColorButton = 1143,
        HoverLightBorderColor = 1144,
        HoverLightBorderColorButton = 1145,
        HoverDarkBorderColor = 1146,
        HoverDarkBorderColorButton = 1147,
        PressedBgColor = 1148,
        PressedBgColorButton = 1149,
        PaintNormal = 1150,
        PaintHover = 1151,
        PaintPressed = 1152,
        NormalConf = 1153,
        HoverConf = 1154,
        PressedConf = 1155,
        PressedLightBorderColor = 1156,
        PressedLightBorderColorButton = 1157,
        PressedDarkBorderColor = 1158,
        PressedDarkBorderColorButton = 1159,
        SnapLabel = 1160,
        OverblendStyle = 1181,
    };

    explicit LabelMainPage(QWidget* parent = nullptr);

    void refreshEnabling() override;

    // The pages whose tabs this page puts in and out of use.
    struct SwitchedTabs {
        const QWidget* text = nullptr;
        const QWidget* events = nullptr;
        const QWidget* regions = nullptr;
        const QWidget* hook = nullptr;
    };

    // Links set by the main window once every page exists; none of them is owned.
    void setTabControl(PageTabControl* tabs, const SwitchedTabs& switched) {
        tabs_ = tabs;
        switched_ = switched;
    }
    void setTextPage(LabelTextPage* page) { textPage_ = page; }
    void setAnimationPage(LabelAnimationPage* page) { animationPage_ = page; }

    // "Moveable" clicked; the Label Hook page runs it too when the label leaves its box.
    void onMoveable();

protected:
    void onOpen() override;

private:
    void onSnapLabel();
    void onTransparencyMode();
    void onUseColors();
    void onUseAlphaMap();
    void onGhosted();
    void onPaintStateBox(int state);
    void onConf(int state);

    void markConf(int state);
    void enableTriple(int state, bool enabled);
    void enableHoverAndTooltipControls(bool enabled);
    void enableTab(const QWidget* page, bool usable);

    PageTabControl* tabs_ = nullptr;
    SwitchedTabs switched_;
    LabelTextPage* textPage_ = nullptr;
    LabelAnimationPage* animationPage_ = nullptr;
};

} // namespace corvid
