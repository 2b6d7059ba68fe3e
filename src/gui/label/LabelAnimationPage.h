#pragma once

#include "label/LabelAnimationSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Animation" page: the normal and the hover frame strip of an animated label image.
class LabelAnimationPage : public SettingsPage {
    Q_OBJECT
public:
    explicit LabelAnimationPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
    LabelAnimationSettings& settings() { return settings_; }

private:
    LabelAnimationSettings settings_;
};

} // namespace corvid
