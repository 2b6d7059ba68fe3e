#pragma once

#include "label/LabelEventSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Events" page of the label tab set (dialog 137). It owns the record of the label's event actions. The page has no
// controls yet: it binds nothing, so its record keeps what is put into it through settings().
class LabelEventsPage : public RecordPage<LabelEventSettings> {
    Q_OBJECT
public:
    explicit LabelEventsPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
};

} // namespace corvid
