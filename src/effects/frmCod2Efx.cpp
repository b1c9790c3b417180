#include "effects/frmCod2Efx.h"

#include "effects/EffectsCatalogue.h"
#include "shell/Controls.h"
#include "shell/Twips.h"
#include "shell/Routes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace effects {

frmCod2Efx::frmCod2Efx(shell::Routes& routes)
    : Window(routes, shell::WindowId::Cod2Efx, "frmCod2Efx", QStringLiteral("Tavrik CoD 2 Effects List"), Border::FixedTool,
             6570, 3120)
{
    shell::setColours(client(), Qt::black, Qt::white);
    List1 = shell::makeSortedList(client(), "List1", QStringLiteral("Effects Category"), 240, 240, 2295, 2595);
    Text1 = shell::makeTextArea(client(), "Text1", QStringLiteral("Effects Listing"), 3120, 240, 3255, 2655);
    Text1->setPlainText(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label1 = shell::makeLabel(client(), "Label1", QStringLiteral("Effects Category:"), 240, 0, 2295, 255);
    Label2 = shell::makeLabel(client(), "Label2", QStringLiteral("Effects Listing:"), 3120, 0, 3255, 255);
    shell::setColours(Label1, Qt::black, QColor(255, 0, 0));
    shell::setColours(Label2, Qt::black, QColor(255, 0, 0));
    Label1->setBuddy(List1);
    Label2->setBuddy(Text1);
    List1->setFocus();

    QMenu* mnuSettings = shell::makeMenu(menuBar(), "mnuSettings", "&Settings");
    QAction* mnuWs = shell::makeMenuEntry(mnuSettings, "mnuWs", "Worldspawn Settings", QKeySequence(Qt::CTRL | Qt::Key_W));
    QAction* mnuExit = shell::makeMenuEntry(mnuSettings, "mnuExit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_X));
    shell::makeMenuEntry(menuBar(), "mnuAbout", "&About");

    List1->installEventFilter(this);
    // A pick by mouse or arrow keys, and a click on the entry already picked, all show its listing.
    connect(List1, &QListWidget::itemSelectionChanged, this, &frmCod2Efx::List1_Click);
    connect(List1, &QListWidget::itemClicked, this, &frmCod2Efx::List1_Click);
    connect(mnuWs, &QAction::triggered, this, &frmCod2Efx::mnuWs_Click);
    connect(mnuExit, &QAction::triggered, this, &frmCod2Efx::mnuExit_Click);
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

void frmCod2Efx::mnuWs_Click()
{
    routes().show(shell::WindowId::Tavrik);
}

void frmCod2Efx::mnuExit_Click()
{
    routes().show(shell::WindowId::MapGsc);
    routes().hide(shell::WindowId::Cod2Efx);
}

} // namespace effects
