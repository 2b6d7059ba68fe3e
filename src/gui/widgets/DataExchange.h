#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace corvid {

// The kinds of field a page binds to its controls.
enum class FieldKind {
    Text,      // one-line edit <-> std::string
    Flag,      // check box <-> int 0/1
    Choice,    // combo box <-> std::string (the text of the entry)
    MultiLine, // multi-line edit <-> std::string with CR LF line ends
    Radio,     // radio group, by its first button <-> int index of the marked button (-1: none)
};

// Moves values between a page's controls (found by control number) and its record, in one
// direction per pass. A page writes one short function that names every bound control and its
// field; the same function serves both directions and the binding check.
//
// Texts cross the widget boundary in the local code page (see LocalText.h); a control showing
// characters the code page cannot hold keeps them, for fieldOutsideCodePage() to find.
// Choice rule, record -> control: a non-empty value selects the first entry that begins with it,
// ignoring letter case; otherwise nothing is selected, and an editable combo shows the value
// itself. Control -> record: the text shown.
class DataExchange {
public:
    enum class Direction {
        ToRecord,   // controls -> record ("refresh the record")
        ToControls, // record -> controls ("refresh the controls")
        Walk,       // touch nothing; only list what is bound (for the binding check)
    };

    struct Binding {
        int id;
        FieldKind kind;
        // The bound field: a std::string for texts, choices and multi-line texts, an int for
        // flags and radio groups.
        void* field = nullptr;
    };

    DataExchange(QWidget* dialog, Direction direction);

    void text(int id, std::string& field);
    // A file name for the file functions (not a record text): one-line edit <-> std::string.
    void fileName(int id, std::string& field);
    void flag(int id, int& field);
    void choice(int id, std::string& field);
    void multiLine(int id, std::string& field);
    void radio(int firstId, int& field);

    Direction direction() const { return direction_; }
    const std::vector<Binding>& bindings() const { return bindings_; }

    // While one lives, a drop list the user can type into shows a record's text as it stands
    // (letter case included) instead of the first entry it starts: records read from a file are
    // shown so, since that matching is for what the user types, and the text shown is what is
    // saved back.
    class TextsAsTheyStand {
    public:
        TextsAsTheyStand() { ++active_; }
        ~TextsAsTheyStand() { --active_; }
        TextsAsTheyStand(const TextsAsTheyStand&) = delete;
        TextsAsTheyStand& operator=(const TextsAsTheyStand&) = delete;
    };

private:
    template <typename W> W* control(int id) const;

    static inline int active_ = 0; // TextsAsTheyStand scopes alive

    QWidget* dialog_;
    Direction direction_;
    std::vector<Binding> bindings_;
};

// A field of a page showing characters that the local code page cannot hold, which the modules
// could therefore not read: its control, and those characters.
struct FieldOutsideCodePage {
    int id;
    QWidget* control;
    QString characters;
};

// The first field of the page `dialog` (in binding order) whose control is in use and shows such
// characters, if any.
std::optional<FieldOutsideCodePage> fieldOutsideCodePage(QWidget* dialog);

} // namespace corvid
