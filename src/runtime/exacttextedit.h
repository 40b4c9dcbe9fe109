// A multi-line text edit whose text comes back exactly as it was put or typed.
#pragma once

#include <QPlainTextEdit>

namespace rt {

// QPlainTextEdit's plain text turns no-break spaces into spaces and every line break (CR, CR LF,
// LF, U+2028, U+2029, and U+FDD0/U+FDD1, which the document also breaks at) into a line feed. This
// edit reads the document's raw text instead. Every put break is a paragraph separator, and each
// one that is not a line feed carries its put text in its character format, so the document's own
// undo, redo and removal keep it with the break. A put marks its own breaks and nothing else: text
// that goes in any other way (typed, pasted, dropped, committed by an input method, inserted through
// insertPlainText() or the accessibility interface) carries no mark and its breaks read as line
// feeds, a U+2028 included. What is copied or dragged keeps its no-break spaces.
class ExactTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ExactTextEdit(QWidget *parent);

    QString text() const;
    // A fresh start: the undo history is cleared with the old text.
    void setText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void markPutBreaks(const QString &text);
    void insertUnmarked(QTextCursor &cursor, const QString &text);
    void noteInserted(int position, int removed, int added);
    void unmarkInserted();

    bool m_putting = false;
    bool m_insertingUnmarked = false;
    bool m_unmarking = false;
    // The revision of the document's last edit that was neither an undo nor a redo.
    int m_newEditRevision = -1;
    // Text just inserted by such an edit, while the document's revision is still the edit's.
    int m_insertedRevision = -1;
    int m_insertedFrom = 0;
    int m_insertedTo = 0;
};

} // namespace rt
