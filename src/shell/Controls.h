// Plain controls placed at twips positions, named after the control and with an accessible name.
#pragma once

#include <QString>

#include <initializer_list>

class QColor;
class QAction;
class QComboBox;
class QGroupBox;
class QKeySequence;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace shell {

class FieldBox;
class PickList;

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                        int height);
// Labels show their text as plain text, never as markup, so any field text shows as typed.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height);
// A label whose text wraps at its width, a word too long for a line included.
QLabel* makeWrappingLabel(QWidget* parent, const char* name, const QString& accessibleName, int left, int top,
                          int width, int height);
FieldBox* makeTextBox(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height);
QPlainTextEdit* makeTextArea(QWidget* parent, const char* name, const QString& accessibleName, int left, int top,
                             int width, int height);
// An editable drop-down list that never adds what is typed to its items (see PickList).
PickList* makePickList(QWidget* parent, const char* name, const QString& accessibleName, int left, int top, int width,
                       int height);

// A list that keeps its entries sorted, letters compared without regard to case, "_" before every letter.
QListWidget* makeSortedList(QWidget* parent, const char* name, const QString& accessibleName, int left, int top,
                            int width, int height);
void addSorted(QListWidget* list, const QString& entry);

// Option buttons in button style: each stays pressed while selected, and selecting one releases the others.
// Unlike Qt's exclusive groups, each keeps its own place in the tab order.
void makeOptionGroup(std::initializer_list<QPushButton*> options);

QGroupBox* makeFrame(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height);

// A menu of the menu bar; its menu action carries the same name.
QMenu* makeMenu(QMenuBar* bar, const char* name, const char* caption);
QAction* makeMenuEntry(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut);
// A top-level entry with no entries under it.
QAction* makeMenuEntry(QMenuBar* bar, const char* name, const char* caption);

// Fills a widget's background and sets its text colour.
void setColours(QWidget* widget, const QColor& background, const QColor& text);

} // namespace shell
