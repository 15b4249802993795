// The CPU that a key typed into a name box costs, in microseconds, with a
// short name and with a name near its longest: the median of 200 keys
// each. The keys arrive as the keyboard delivers them, through the line
// edit and the front end to the game and back. A bare line edit in the same
// face is the yardstick: what it costs is the toolkit's own work.
#include "app/FrontEnd.h"
#include "app/WindowView.h"
#include "round/SetupWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double cpuMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double medianKey(QLineEdit& edit)
{
    std::vector<double> keys;
    for (int i = 0; i < 200; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ب"));
        const double start = cpuMicroseconds();
        QApplication::sendEvent(&edit, &press);
        keys.push_back(cpuMicroseconds() - start);
    }
    std::nth_element(keys.begin(), keys.begin() + keys.size() / 2, keys.end());
    return keys[keys.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::FrontEnd frontEnd(app::FrontEnd::Time::Manual);
    frontEnd.start();
    frontEnd.skip(15'000);  // the splash
    game::SetupWindow& setup = frontEnd.game().windows().Form2();
    auto* edit = frontEnd.viewOf(setup)->findChild<QLineEdit*>("Text1");
    if (!edit) {
        std::fprintf(stderr, "name_typing: no name box\n");
        return 1;
    }
    edit->setFocus();
    const double shortName = medianKey(*edit);
    edit->insert(QString(2000, QChar(0x628)));
    const double longName = medianKey(*edit);
    QLineEdit bare;
    bare.setFont(edit->font());
    bare.setLayoutDirection(Qt::RightToLeft);
    bare.show();
    bare.setFocus();
    const double bareShort = medianKey(bare);
    bare.insert(QString(2000, QChar(0x628)));
    const double bareLong = medianKey(bare);
    std::printf("name_key_us: %.0f (at 2200 characters %.0f)\n", shortName, longName);
    std::printf("name_key_us_bare_line_edit: %.0f (at 2200 characters %.0f)\n", bareShort, bareLong);
    return 0;
}
