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
class LabelMainPage : public RecordPage<LabelMainSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers.
    enum Control : int {
        Y = 1003,
        Width = 1004,
        Height = 1005,
        LabelName = 1006,
        X = 1007,
        Image = 1008,
        ImageButton = 1009,
        HoverImage = 1010,
        HoverImageButton = 1011,
        PressedImage = 1012,
        PressedImageButton = 1013,
        Cursor = 1014,
        CursorButton = 1015,
        HueColorButton = 1016,
        StartHidden = 1023,
        AddToGroup = 1030,
        AlwaysOnTop = 1031,
        ImageLeftEdge = 1032,
        ImageRightEdge = 1033,
        ImageTopEdge = 1034,
        ImageBottomEdge = 1035,
        Ghosted = 1036,
        FocusOnEnter = 1037,
        AlphaFade = 1038,
        AutoWidthMode = 1039,
        AutoHeightMode = 1040,
        ImageMode = 1041,
        AlphaTransparency = 1042,
        TransparencyMode = 1043,
        AutoMaxWidth = 1044,
        AutoMaxHeight = 1045,
        SaturationIntensity = 1046,
        HueIntensity = 1047,
        HueColor = 1048,
        Moveable = 1049,
        MoveModifierKey = 1050,
        MoveButton = 1051,
        UseTextEdit = 1052,
        AlphaMap = 1066,
        NormalBorderMethod = 1131,
        HoverBorderMethod = 1132,
        PressedBorderMethod = 1133,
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
        SnapDistance = 1161,
        SnapTo = 1162,
        DropShadow = 1180,
        OverblendStyle = 1181,
    };

    explicit LabelMainPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
    void refreshEnabling() override;
    // The "Conf." radio buttons only choose which colour triple is shown; they hold no field.
    QList<int> unboundControls() const override { return {NormalConf}; }

    // Links set by the main window once every page exists; none of them is owned.
    void setTabControl(PageTabControl* tabs) { tabs_ = tabs; }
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
    void enableTab(int index, bool usable);

    PageTabControl* tabs_ = nullptr;
    LabelTextPage* textPage_ = nullptr;
    LabelAnimationPage* animationPage_ = nullptr;
};

} // namespace corvid
