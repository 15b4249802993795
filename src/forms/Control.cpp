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
    if (kind_ == ControlKind::TextBox && maxLength_ > 0)
        caption_ = truncateToUtf16Units(std::move(caption_), maxLength_);
}

Control& Control::adopt(std::unique_ptr<Control> child)
{
    children_.push_back(std::move(child));
    return *children_.back();
}

void Control::changed() { revision_ = window_.program().noteChange(); }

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
    const auto& siblings = container_ ? container_->children_ : window_.controls();
    for (const auto& sibling : siblings)
        if (sibling.get() != this && sibling->kind_ == ControlKind::OptionButton && sibling->selected_) {
            sibling->selected_ = false;
            sibling->changed();
        }
    click();
}

void Control::click()
{
    if (onClick) {
        auto handler = onClick;  // the handler may close the window that holds this control
        handler();
    }
}

std::string truncateToUtf16Units(std::string text, int maxUnits)
{
    int units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t bytes = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        const int needed = bytes == 4 ? 2 : 1;
        if (units + needed > maxUnits)
            break;
        units += needed;
        i += bytes;
    }
    if (i < text.size())
        text.resize(i);
    return text;
}

} // namespace forms
