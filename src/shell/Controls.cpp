/*
 * Builds Qt widgets and menu entries from names, captions and, for widgets, positions in twips. A
 * widget factory creates its control under the given parent, which then owns it, and hands it to
 * place() for its name, accessible name and geometry. Menus and their entries get an object name
 * but no geometry, since the bar or menu lays them out. Object names are read as Latin-1 and
 * literal captions as UTF-8, so a name must stay within Latin-1.
 */
#include "shell/Controls.h"

#include "shell/FieldBox.h"
#include "shell/Frame.h"
#include "shell/PickList.h"
#include "shell/TextArea.h"
#include "shell/Twips.h"
#include "shell/WrappingLabel.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

namespace shell {

namespace {

// Returns the control with its own type, so a factory can create, place and return it in one
// expression. Left and top count from the parent's top left corner.
template <class T>
T* place(T* control, const char* name, const QString& accessibleName, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(accessibleName);
    control->setGeometry(twipsRect(left, top, width, height));
    return control;
}

// QListWidget compares items through this operator, so only entries added as this class get the
// caseless order. Folding both sides puts "Beta" between "alpha" and "gamma"; by plain code its
// capital B (66) would come before both.
class CaselessItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;

    // Folding to lower case puts "_" (95) before every letter (97 to 122).
    bool operator<(const QListWidgetItem& other) const override { return text().toLower() < other.text().toLower(); }
};

// The "&" marks the access key and is no part of the name, so "&Open" gives "Open".
QString withoutAccessKey(const char* caption)
{
    QString text = QString::fromUtf8(caption);
    return text.remove(QLatin1Char('&'));
}

} // namespace

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                        int height)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
    return place(button, name, withoutAccessKey(caption), left, top, width, height);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A bordered label would otherwise indent by half an "x", which the narrow layouts cannot spare.
    label->setIndent(1);
    return place(label, name, caption, left, top, width, height);
}

QLabel* makeWrappingLabel(QWidget* parent, const char* name, const QString& accessibleName, int left, int top,
                          int width, int height)
{
    return place(new WrappingLabel(parent), name, accessibleName, left, top, width, height);
}

FieldBox* makeTextBox(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* box = new FieldBox(text, parent);
    // The object name doubles as the accessible name, as no caption is passed in.
    return place(box, name, QString::fromLatin1(name), left, top, width, height);
}

QPlainTextEdit* makeTextArea(QWidget* parent, const char* name, const QString& accessibleName, int left, int top,
                             int width, int height)
{
    auto* area = new TextArea(parent);
    // Tab leaves the box, as in every other field; the text is for reading and copying, not for tabs.
    area->setTabChangesFocus(true);
    return place(area, name, accessibleName, left, top, width, height);
}

PickList* makePickList(QWidget* parent, const char* name, const QString& accessibleName, int left, int top, int width,
                       int height)
{
    auto* list = new PickList(parent);
    return place(list, name, accessibleName, left, top, width, height);
}

QListWidget* makeSortedList(QWidget* parent, const char* name, const QString& accessibleName, int left, int top,
                            int width, int height)
{
    auto* list = new QListWidget(parent);
    list->setSortingEnabled(true);
    return place(list, name, accessibleName, left, top, width, height);
}

void addSorted(QListWidget* list, const QString& entry)
{
    // The list takes ownership of the item and, with sorting on, inserts it at its sorted place.
    list->addItem(new CaselessItem(entry));
}

void makeOptionGroup(std::initializer_list<QPushButton*> options)
{
    // The array behind an initializer_list may end with the call, so each handler captures its own
    // copy of this list. The copies hold plain pointers: every button must live as long as another
    // of the group can be clicked.
    const QList<QPushButton*> group(options);
    for (QPushButton* option : group) {
        option->setCheckable(true);
        // A checkable button toggles before clicked is emitted, so a click on the pressed option
        // releases it and the loop presses it again. setChecked() emits no clicked, so the loop
        // cannot re-enter itself; for the same reason, an option checked from code does not
        // release the others.
        QObject::connect(option, &QPushButton::clicked, option, [option, group] {
            for (QPushButton* other : group)
                other->setChecked(other == option);
        });
    }
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height)
{
    auto* frame = new Frame(QString::fromUtf8(caption), parent);
    return place(frame, name, frame->title(), left, top, width, height);
}

QMenu* makeMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    // The menu and its action are separate objects, so each needs the name set.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* makeMenuEntry(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    // An empty key sequence leaves the entry without a shortcut.
    action->setShortcut(shortcut);
    return action;
}

QAction* makeMenuEntry(QMenuBar* bar, const char* name, const char* caption)
{
    // A desktop-wide menu bar would drop an entry with no menu under it, and with it a route between windows.
    bar->setNativeMenuBar(false);
    QAction* action = bar->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    // Starting from the widget's present palette keeps its other colour roles.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    // Without this a child widget does not paint its Window colour, and the parent's background
    // shows through.
    widget->setAutoFillBackground(true);
}

} // namespace shell
