// The list under "<< Check Work >>" of what the last Check Work found, and the marks on the fields.
#pragma once

#include <QFrame>
#include <QListWidget>
#include <QPointer>

#include <vector>

namespace mapscript {

class CheckLine : public QListWidget {
    Q_OBJECT
public:
    struct Mark {
        // None for a problem no field holds, which `line` places in the script.
        QWidget* field;
        bool error;
        QString message;
        int line = 0;
    };

    CheckLine(QWidget* parent, int left, int top, int width, int height);

    // Clears the marks of the last check, then frames each field with a problem in red, tells the
    // problem in its tool tip and accessible description, and lists a summary and every problem,
    // errors first, one to a row; a long list scrolls. A problem goes to its field when picked, or
    // to its line in the script when no field holds it.
    void showMarks(const std::vector<Mark>& marks);
    // Clears the marks and says one thing instead: what is being read, or why nothing is marked;
    // an empty one leaves the list empty.
    void showNote(const QString& text);

signals:
    // A problem no field holds was picked: the script's line it stands on, counted from 1.
    void lineChosen(int line);

protected:
    // Enter and Space on a problem go to its field or line, as a click does; the arrows move between problems.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addSummary(const QString& text);
    void goToProblem(QListWidgetItem* item);
    void clearMarks();
    void frame(QWidget* field);

    struct Listed {
        QPointer<QWidget> field;
        int line;
    };

    std::vector<QPointer<QWidget>> marked_;
    std::vector<QPointer<QFrame>> frames_;
    std::vector<Listed> listed_;
};

} // namespace mapscript
