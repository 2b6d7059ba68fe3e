#pragma once

#include <initializer_list>

#include "label/LabelMainSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class PageTabControl;
class LabelTextPage;
class LabelAnimationPage;

// The "Main Settings" page of the label tab set: name, position and size, images or painted
// colours, colouring, transparency, moving and the window flags of the label. Some of its check
// boxes switch tabs of the label tab set and controls of the Text and Animation pages.
class LabelMainPage : public SettingsPage {
    Q_OBJECT
public:
    explicit LabelMainPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
    LabelMainSettings& settings() { return settings_; }
    // The "Conf." radio buttons only choose which colour triple is shown; they hold no field.
    QList<int> unboundControls() const override { return {1153}; }

    // Links set by the main window once every page exists; none of them is owned.
    void setTabControl(PageTabControl* tabs) { tabs_ = tabs; }
    void setTextPage(LabelTextPage* page) { textPage_ = page; }
    void setAnimationPage(LabelAnimationPage* page) { animationPage_ = page; }

    // "Moveable" clicked; the Label Hook page runs it too when the label leaves its box.
    void onMoveable();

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
    void enableControls(std::initializer_list<int> ids, bool enabled);
    void enableTab(int index, bool usable);

    LabelMainSettings settings_;
    PageTabControl* tabs_ = nullptr;
    LabelTextPage* textPage_ = nullptr;
    LabelAnimationPage* animationPage_ = nullptr;
};

} // namespace corvid
