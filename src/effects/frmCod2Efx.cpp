#include "effects/frmCod2Efx.h"

#include "effects/EffectsCatalogue.h"
#include "shell/Controls.h"
#include "shell/FieldBox.h"
#include "shell/Routes.h"
#include "shell/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>

#include <algorithm>
#include <utility>

namespace effects {

frmCod2Efx::frmCod2Efx(shell::Routes& routes)
    : Window(routes, shell::WindowId::Cod2Efx, "frmCod2Efx", QStringLiteral("Tavrik CoD 2 Effects List"),
             Border::FixedTool, 6570, 3120)
{
    shell::setColours(client(), Qt::black, Qt::white);
    List1 = shell::makeSortedList(client(), "List1", QStringLiteral("Effects Category"), 240, 240, 2295, 2595);
    Text1 = shell::makeTextArea(client(), "Text1", QStringLiteral("Effects Listing"), 3120, 240, 3255, 2655);
    Text1->setPlainText(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepFoundLineSeen();
    Label1 = shell::makeLabel(client(), "Label1", QStringLiteral("Effects Category:"), 240, 0, 2295, 255);
    Label2 = shell::makeLabel(client(), "Label2", QStringLiteral("Effects Listing:"), 3120, 0, 3255, 255);
    shell::setColours(Label1, Qt::black, QColor(255, 0, 0));
    shell::setColours(Label2, Qt::black, QColor(255, 0, 0));
    Label1->setBuddy(List1);
    Label2->setBuddy(Text1);

    // The find box stands in a strip of its own above the list, so the window as drawn stays as it is.
    QWidget* strip = addTopStrip(390);
    shell::setColours(strip, Qt::black, Qt::white);
    txtFind = shell::makeTextBox(strip, "txtFind", QString(), 240, 60, 2295, 285);
    txtFind->setAccessibleName(QStringLiteral("Find effect"));
    txtFind->setPlaceholderText(QStringLiteral("Find effect"));
    // Far longer than any effect file name, and short enough that a huge paste shows at once.
    txtFind->setMaxLength(256);
    lblFind = shell::makeLabel(strip, "lblFind", QString(), 2640, 75, 1800, 255);
    lblFind->setAccessibleName(QStringLiteral("Find result"));
    shell::setColours(lblFind, Qt::black, QColor(255, 0, 0));
    cmdUseEffect = shell::makeButton(strip, "cmdUseEffect", "&Use Effect", 4560, 30, 1815, 330);
    cmdUseEffect->setToolTip(QStringLiteral("Load the effect of the line picked in the level's effects (Enter or a "
                                            "double-click on the line does the same)"));
    setTabOrder(Text1, txtFind);
    setTabOrder(txtFind, cmdUseEffect);
    List1->setFocus();

    QMenu* mnuSettings = shell::makeMenu(menuBar(), "mnuSettings", "&Settings");
    QAction* mnuWs = shell::makeMenuEntry(mnuSettings, "mnuWs", "Worldspawn Settings",
                                          QKeySequence(Qt::CTRL | Qt::Key_W));
    QAction* mnuExit = shell::makeMenuEntry(mnuSettings, "mnuExit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_X));
    shell::makeMenuEntry(menuBar(), "mnuAbout", "&About");

    List1->installEventFilter(this);
    Text1->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);
    connect(cmdUseEffect, &QPushButton::clicked, this, &frmCod2Efx::cmdUseEffect_Click);
    // A pick by mouse or arrow keys, and a click on the entry already picked, all show its listing.
    connect(List1, &QListWidget::itemSelectionChanged, this, &frmCod2Efx::List1_Click);
    connect(List1, &QListWidget::itemClicked, this, &frmCod2Efx::List1_Click);
    connect(mnuWs, &QAction::triggered, this, &frmCod2Efx::mnuWs_Click);
    connect(mnuExit, &QAction::triggered, this, &frmCod2Efx::mnuExit_Click);
    connect(txtFind, &QLineEdit::textChanged, this, &frmCod2Efx::txtFind_Change);
    connect(txtFind, &QLineEdit::returnPressed, this, &frmCod2Efx::txtFind_Enter);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        txtFind->setFocus();
        txtFind->selectAll();
    });
}

void frmCod2Efx::keepFoundLineSeen()
{
    // The line found is selected while the focus stays in the find box; the inactive selection colours
    // are near-white on white, so it keeps the active ones.
    QPalette colours = Text1->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    Text1->setPalette(colours);
}

void frmCod2Efx::Load()
{
    List1->setCurrentRow(-1);
    Text1->setPlainText(QString());
    for (const std::string& name : EffectsCatalogue::CategoryNames())
        shell::addSorted(List1, QString::fromStdString(name));
    List1->resize(shell::twips(2655), shell::twips(2655));
}

void frmCod2Efx::List1_Click()
{
    // The picked entry, not the list's focus mark: focusing the list marks an entry without picking it.
    const QList<QListWidgetItem*> picked = List1->selectedItems();
    if (picked.isEmpty())
        return;
    if (std::optional<std::string> listing = EffectsCatalogue::sListing(picked.first()->text().toStdString()))
        Text1->setPlainText(QString::fromStdString(*listing));
}

bool frmCod2Efx::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a line of the listing, or a double-click on it, takes its effect.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            cmdUseEffect_Click();
            return true;
        }
    }
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Text1->setTextCursor(Text1->cursorForPosition(static_cast<QMouseEvent*>(event)->position().toPoint()));
        cmdUseEffect_Click();
        return true;
    }
    // Focusing the list marks its first entry without picking it; the first arrow key then picks the
    // marked entry instead of moving past it, so it does not skip the first category.
    if (watched == List1 && event->type() == QEvent::KeyPress && List1->selectedItems().isEmpty()
        && List1->currentItem()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            List1->currentItem()->setSelected(true);
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

void frmCod2Efx::txtFind_Change()
{
    matches_ = inListOrder(EffectsCatalogue::Find(txtFind->text().toStdString()));
    match_ = 0;
    const bool missed = matches_.empty() && !txtFind->text().isEmpty();
    lblFind->setText(missed ? QStringLiteral("No effect file holds this") : QString());
    QPalette colours = txtFind->palette();
    colours.setColor(QPalette::Text, missed ? QColor(255, 0, 0) : palette().color(QPalette::Text));
    txtFind->setPalette(colours);
    if (!matches_.empty()) {
        showMatch();
    } else if (missed) {
        // A line still selected from the last text would pass for a match of this one.
        QTextCursor cursor = Text1->textCursor();
        cursor.clearSelection();
        Text1->setTextCursor(cursor);
    }
}

std::vector<EffectMatch> frmCod2Efx::inListOrder(const std::vector<EffectMatch>& matches) const
{
    // By the category's row in the sorted list, each category's files in listing order.
    std::vector<std::pair<int, EffectMatch>> byRow;
    for (const EffectMatch& match : matches) {
        const QList<QListWidgetItem*> found = List1->findItems(
            QString::fromUtf8(match.category.data(), qsizetype(match.category.size())), Qt::MatchExactly);
        byRow.emplace_back(List1->row(found.value(0)), match);
    }
    std::stable_sort(byRow.begin(), byRow.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<EffectMatch> ordered;
    for (const auto& [row, match] : byRow)
        ordered.push_back(match);
    return ordered;
}

void frmCod2Efx::txtFind_Enter()
{
    if (matches_.empty())
        return;
    match_ = (match_ + 1) % matches_.size();
    showMatch();
}

void frmCod2Efx::showMatch()
{
    const EffectMatch& match = matches_[match_];
    const QList<QListWidgetItem*> found = List1->findItems(
        QString::fromUtf8(match.category.data(), qsizetype(match.category.size())), Qt::MatchExactly);
    if (found.isEmpty())
        return;
    List1->setCurrentItem(found.first());
    List1->scrollToItem(found.first());
    // Picking the category already picked changes no selection: show its listing all the same.
    List1_Click();
    QTextCursor line(Text1->document()->findBlockByNumber(static_cast<int>(match.line)));
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Text1->setTextCursor(line);
    Text1->ensureCursorVisible();
    lblFind->setText(QStringLiteral("%1 of %2").arg(match_ + 1).arg(matches_.size()));
}

QString frmCod2Efx::currentEffect() const
{
    const QString line = Text1->textCursor().block().text().trimmed();
    return line.endsWith(QStringLiteral(".efx"), Qt::CaseInsensitive) ? line : QString();
}

void frmCod2Efx::cmdUseEffect_Click()
{
    const QString effect = currentEffect();
    if (effect.isEmpty()) {
        lblFind->setText(QStringLiteral("Pick an effect's line first"));
        return;
    }
    emit effectTaken(effect);
}

void frmCod2Efx::mnuWs_Click()
{
    routes().show(shell::WindowId::Tavrik);
}

void frmCod2Efx::mnuExit_Click()
{
    switchTo(shell::WindowId::MapGsc);
}

} // namespace effects
