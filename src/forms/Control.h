#pragma once

#include "forms/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class Window;

enum class ControlKind {
    Label,         // windowless text
    Image,         // windowless picture
    Picture,       // picture box: windowed, can hold controls
    Frame,         // windowed container
    OptionButton,  // windowed; one group per container
    TextBox,       // windowed
    Flag,          // hidden check box or command button whose visibility is state
};

enum class Alignment { Left, Right, Centre };

enum class Cursor {
    Default,
    Arrow,
    IBeam,
    Hourglass,
    PointingHand,
    HandLeft,      // the exit hand
    HandRight,
    PointerStick,  // a hand holding a pointer stick
    Pencil,
    Answer,        // the question windows' answer lines
    Question,      // the question windows' question and countdown
    Jewel,         // a yellow smiling face over the jewels
};

struct Font {
    const char* family = "Arial";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Everything a control of the window designs can be. Properties that do not
// apply to a kind are simply left at their defaults.
struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    const char* name = "";
    const char* parent = "";  // the container's name; empty for the window itself
    Rect rect{};
    bool visible = true;
    bool enabled = true;
    Cursor cursor = Cursor::Default;
    // The control whose caption, or whose picture's words, name this one for
    // a screen reader: an option's caption label, a text box's heading, the
    // picture of words beneath an entry box.
    const char* labelledBy = "";
    // What a screen reader calls a control that shows no words: an icon.
    const char* accessibleName = "";
    // Label and text box
    std::string caption{};
    Font font{};
    Colour foreColour = 0x00000000;
    Colour backColour = 0x00FFFFFF;
    Alignment alignment = Alignment::Left;
    bool border = false;
    bool transparent = false;
    bool wordWrap = false;
    bool autoSize = false;  // label: sized to its text
    int maxLength = 0;  // text box; 0 means no limit
    // Picture and image
    const char* asset = "";
    bool stretch = false;
};

// One control of a window, with the name of the window's design. A control
// is owned by its window (or by the container that holds it) and is neither
// copied nor moved. Setting a property that raises an event raises it at
// once, as the windowing toolkit does.
class Control {
public:
    Control(Window& window, Control* container, ControlDesign design);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Window& window() const { return window_; }
    Control* container() const { return container_; }
    const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
    Control& adopt(std::unique_ptr<Control> child);

    // Windowed controls lie above the windowless labels and images of the
    // same container.
    bool windowed() const { return kind_ != ControlKind::Label && kind_ != ControlKind::Image; }
    bool isContainer() const { return kind_ == ControlKind::Frame || kind_ == ControlKind::Picture; }

    const Rect& rect() const { return rect_; }
    int left() const { return rect_.left; }
    int top() const { return rect_.top; }
    void setLeft(int left);
    void move(int left, int top);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled itself and inside enabled containers.
    bool enabledWithContainers() const;
    // Visible itself and inside visible containers.
    bool shownWithContainers() const;

    Cursor cursor() const { return cursor_; }
    const std::string& labelledBy() const { return labelledBy_; }
    const std::string& accessibleName() const { return accessibleName_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const Font& font() const { return font_; }
    Colour foreColour() const { return foreColour_; }
    Colour backColour() const { return backColour_; }
    Alignment alignment() const { return alignment_; }
    bool border() const { return border_; }
    bool transparent() const { return transparent_; }
    bool wordWrap() const { return wordWrap_; }
    // The label takes the size of its caption in its font, keeping the edge
    // its alignment keeps; its place and size in the design are its start.
    bool autoSize() const { return autoSize_; }

    // Text box: the text, never longer than the maximum length, counted in
    // UTF-16 units as the toolkit counts characters.
    const std::string& text() const { return caption_; }
    void setText(std::string text);
    int maxLength() const { return maxLength_; }

    const std::string& asset() const { return asset_; }
    bool stretch() const { return stretch_; }

    // Option button: selecting it clears the other options of its container
    // and raises its click; selecting a selected option changes nothing.
    bool selected() const { return selected_; }
    void setSelected(bool selected);

    std::function<void()> onClick;
    void click();

    // The program's revision at this control's last change: the front end
    // brings a widget in step only when it moved.
    std::uint64_t revision() const { return revision_; }

private:
    void changed();

    Window& window_;
    Control* container_;
    std::string name_;
    ControlKind kind_;
    Rect rect_;
    bool visible_;
    bool enabled_;
    Cursor cursor_;
    std::string labelledBy_;
    std::string accessibleName_;
    std::string caption_;
    Font font_;
    Colour foreColour_;
    Colour backColour_;
    Alignment alignment_;
    bool border_;
    bool transparent_;
    bool wordWrap_;
    bool autoSize_;
    int maxLength_;
    std::string asset_;
    bool stretch_;
    bool selected_ = false;
    std::uint64_t revision_ = 0;
    std::vector<std::unique_ptr<Control>> children_;
};

// Cuts a UTF-8 text to at most maxUnits UTF-16 units, never inside a
// character. The text is read as the toolkit reads it, so that the cut
// falls where the toolkit counts: each malformed sequence becomes U+FFFD.
std::string truncateToUtf16Units(std::string text, int maxUnits);

} // namespace forms
