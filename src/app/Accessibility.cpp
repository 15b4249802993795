#include "app/Accessibility.h"

#include "app/ControlWidgets.h"
#include "app/Look.h"
#include "app/PictureWords.h"
#include "app/WindowView.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace app {

namespace {

// A picture whose words name the control over it (an entry box of the exit
// confirmation) is read as that control: the picture itself is not reported,
// so that a screen reader reads the words once.
class ReadByAnother : public QAccessibleWidget {
public:
    explicit ReadByAnother(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

bool labelsAnother(const forms::Control& picture)
{
    bool labels = false;
    auto look = [&](const auto& self, const std::vector<std::unique_ptr<forms::Control>>& controls) -> void {
        for (const auto& c : controls) {
            labels = labels || c->labelledBy() == picture.name();
            self(self, c->children());
        }
    };
    look(look, picture.window().controls());
    return labels;
}

// A window and a picture are plain widgets to Qt, which would report them
// as anonymous client areas.
QAccessibleInterface* plainWidgetInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget"))
        return nullptr;
    if (auto* view = dynamic_cast<WindowView*>(object))
        return new QAccessibleWidget(view, QAccessible::Window);
    if (auto* picture = dynamic_cast<PictureWidget*>(object)) {
        if (labelsAnother(picture->control()))
            return new ReadByAnother(picture);
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    return nullptr;
}

void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(plainWidgetInterface);
        return true;
    }();
    (void)installed;
}

void setName(QWidget& widget, const QString& name)
{
    if (!name.isEmpty() && widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

} // namespace

QString accessibleNameOf(const forms::Control& c)
{
    if (!c.accessibleName().empty())
        return fromUtf8(c.accessibleName());
    if (!c.labelledBy().empty())
        return accessibleNameOf(c.window().control(c.labelledBy()));
    switch (c.kind()) {
    case forms::ControlKind::Label:
        return fromUtf8(c.caption());
    case forms::ControlKind::Image:
    case forms::ControlKind::Picture:
        return wordsOf(c.asset());
    case forms::ControlKind::Frame:
    case forms::ControlKind::OptionButton:
    case forms::ControlKind::TextBox:
    case forms::ControlKind::Flag:
        break;
    }
    return {};
}

void exposeWindow(QWidget& view, const forms::Window& window)
{
    installFactoryOnce();
    setName(view, fromUtf8(window.accessibleName()));
}

void exposeControl(QWidget& widget, const forms::Control& c)
{
    installFactoryOnce();
    // A label without a labelling control reads its own caption as it
    // changes. The others take their names here, when they are built and
    // whenever they are brought in step: an answer's option is named by its
    // line, whose caption changes with every question.
    if (c.kind() == forms::ControlKind::Label && c.labelledBy().empty())
        return;
    setName(widget, accessibleNameOf(c));
}

} // namespace app
