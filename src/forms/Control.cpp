/*
 * Keeps the state of one control and reports its changes to the window. Setters return early when
 * the value stays the same; otherwise they store it and call changed(), which stamps the control
 * with a revision. Selecting an option also clears its siblings and then raises the click. Text
 * for a limited box is first cut by truncateToUtf16Units, which decodes UTF-8 one character at a
 * time.
 */
#include "forms/Control.h"

#include "forms/Program.h"
#include "forms/Window.h"

namespace forms {

Control::Control(Window& window, Control* container, ControlDesign d)
    : window_(window),
      container_(container),
      name_(d.name),
      kind_(d.kind),
      rect_(d.rect),
      visible_(d.visible),
      enabled_(d.enabled),
      cursor_(d.cursor),
      labelledBy_(d.labelledBy),
      accessibleName_(d.accessibleName),
      caption_(std::move(d.caption)),
      font_(d.font),
      foreColour_(d.foreColour),
      backColour_(d.backColour),
      alignment_(d.alignment),
      border_(d.border),
      transparent_(d.transparent),
      wordWrap_(d.wordWrap),
      autoSize_(d.autoSize),
      maxLength_(d.maxLength),
      asset_(d.asset),
      stretch_(d.stretch)
{
    // A design's caption obeys the limit as typed text does. No change is reported here, so
    // revision_ stays 0 until a setter alters something.
    if (kind_ == ControlKind::TextBox && maxLength_ > 0)
        caption_ = truncateToUtf16Units(std::move(caption_), maxLength_);
}

Control& Control::adopt(std::unique_ptr<Control> child)
{
    // The vector may reallocate, but the child itself stays put on the heap, so the returned
    // reference remains valid.
    children_.push_back(std::move(child));
    return *children_.back();
}

void Control::changed()
{
    window_.noteChange();
    // Read after noteChange(), so the stamp belongs to this change and not the one before.
    revision_ = window_.revision();
}

void Control::setLeft(int left) { move(left, rect_.top); }

void Control::move(int left, int top)
{
    if (rect_.left == left && rect_.top == top)
        return;
    rect_.left = left;
    rect_.top = top;
    changed();
}

void Control::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    changed();
}

void Control::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    changed();
}

bool Control::enabledWithContainers() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_)
            return false;
    return true;
}

bool Control::shownWithContainers() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_)
            return false;
    return true;
}

void Control::setCaption(std::string caption)
{
    if (caption_ == caption)
        return;
    caption_ = std::move(caption);
    changed();
}

void Control::setText(std::string text)
{
    // Cutting comes before the comparison in setCaption: with a limit of 3, typing "abcd" over
    // "abc" changes nothing.
    if (maxLength_ > 0)
        text = truncateToUtf16Units(std::move(text), maxLength_);
    setCaption(std::move(text));
}

void Control::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    changed();
    if (!selected)
        return;
    // Options directly in the window have no container, so the window's own controls form their
    // group. Cleared siblings are stamped but raise no click.
    const auto& siblings = container_ ? container_->children_ : window_.controls();
    for (const auto& sibling : siblings)
        if (sibling.get() != this && sibling->kind_ == ControlKind::OptionButton && sibling->selected_) {
            sibling->selected_ = false;
            sibling->changed();
        }
    // Comes last, so the handler finds the other options already cleared. It may destroy this
    // control, so no member is touched afterwards.
    click();
}

void Control::click()
{
    if (onClick) {
        auto handler = onClick;  // the handler may close the window that holds this control
        handler();
    }
}

namespace {

// One character of a UTF-8 text as the toolkit reads it: a well-formed
// sequence is its code point; anything else (a stray continuation byte, a
// lead byte that no continuation follows, an overlong form, a surrogate, a
// code point past U+10FFFF) is one U+FFFD for its first byte, and reading
// goes on with the next byte.
struct Utf8Char {
    std::size_t bytes;
    char32_t codePoint;
};

constexpr char32_t kReplacement = 0xFFFD;

Utf8Char readUtf8Char(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {1, lead};
    std::size_t length = 0;
    char32_t least = 0;
    char32_t codePoint = 0;
    // 0x80 to 0xBF are continuation bytes; 0xC0 and 0xC1 could only start overlong forms.
    if (lead < 0xC2)
        return {1, kReplacement};
    if (lead < 0xE0) {
        length = 2;
        least = 0x80;
        codePoint = lead & 0x1F;
    } else if (lead < 0xF0) {
        length = 3;
        least = 0x800;
        codePoint = lead & 0x0F;
    } else if (lead < 0xF5) {
        length = 4;
        least = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return {1, kReplacement};
    }
    if (text.size() - at < length)
        return {1, kReplacement};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return {1, kReplacement};
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < least || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return {1, kReplacement};
    return {length, codePoint};
}

} // namespace

std::string truncateToUtf16Units(std::string text, int maxUnits)
{
    std::string cut;
    cut.reserve(text.size());
    int units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = readUtf8Char(text, i);
        // Characters past U+FFFF take a surrogate pair. With maxUnits 3, two letters and an emoji
        // keep just the letters, as 2 + 2 exceeds 3.
        const int needed = c.codePoint >= 0x10000 ? 2 : 1;
        if (units + needed > maxUnits)
            break;
        units += needed;
        // A genuine U+FFFD is three bytes long, so a length of 1 marks a malformed byte.
        if (c.codePoint == kReplacement && c.bytes == 1)
            cut += "\xEF\xBF\xBD";
        else
            cut.append(text, i, c.bytes);
        i += c.bytes;
    }
    return cut;
}

} // namespace forms
