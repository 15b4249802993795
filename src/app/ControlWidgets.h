#pragma once

#include "forms/Control.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace app {

// A picture box or image: its back colour (picture boxes only), its picture,
// stretched to the box or at its own size from the top-left corner, and a
// single border where the design has one.
class PictureWidget : public QWidget {
public:
    PictureWidget(const forms::Control& control, QWidget* parent);
    void sync();
    const forms::Control& control() const { return control_; }  // after syncCommon

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const forms::Control& control_;
};

// Keeps one Qt widget in step with its model control: syncCommon its place
// and visibility, for every widget on every pass; the others, after it, the
// rest of a widget of their kind.
void syncCommon(QWidget& widget, const forms::Control& control);
void syncLabel(QLabel& label, const forms::Control& control);
void syncFrame(QFrame& frame, const forms::Control& control);
void syncOption(QRadioButton& button, const forms::Control& control, bool usable);
void syncTextBox(QLineEdit& edit, const forms::Control& control, bool usable);

} // namespace app
