#include "exacttextedit.h"

#include <QAbstractUndoItem>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace rt {

namespace {

// The character-format property that holds a put break's text, on the break's paragraph separator.
constexpr int PutBreak = QTextFormat::UserProperty + 1;

// The breaks of a text as QTextCursor::insertText() reads them: a CR LF is one break.
const QRegularExpression &Breaks()
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\u2028\u2029\uFDD0\uFDD1]"));
    return breaks;
}

// What a break reads as in its format.
QString BreakText(const QTextCharFormat &format)
{
    const QVariant put = format.property(PutBreak);
    return put.isValid() ? put.toString() : QStringLiteral("\n");
}

// The last command of an unmarking. A redo leaves the cursor after the text of its last command,
// and when that is a format change starting where the edit inserted its one break, Qt counts the
// break twice and puts the cursor a character beyond it. After a command of one's own it puts the
// cursor at the end of all the redo changed, as it would have without the unmarking.
class EndOfUnmarking : public QAbstractUndoItem
{
public:
    void undo() override {}
    void redo() override {}
};

} // namespace

ExactTextEdit::ExactTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    QTextDocument *doc = document();
    connect(doc, &QTextDocument::undoCommandAdded, this, [this] { m_newEditRevision = document()->revision(); });
    connect(doc, &QTextDocument::contentsChange, this, &ExactTextEdit::noteInserted);
    connect(doc, &QTextDocument::contentsChanged, this, &ExactTextEdit::unmarkInserted);
}

QString ExactTextEdit::text() const
{
    QString text;
    text.reserve(document()->characterCount());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // A paragraph's format is the one of the separator before it.
        if (block != document()->begin())
            text += BreakText(block.charFormat());
        // A U+2028 within a paragraph was never put: put breaks are separators.
        QString raw = block.text();
        text += raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    }
    return text;
}

void ExactTextEdit::setText(const QString &text)
{
    // setPlainText() gives the whole text the format new text would take at the cursor, and a put
    // break's mark may be there: the text goes in without it, so that only its own breaks are marked.
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(PutBreak);
    cursor.setCharFormat(format);
    setTextCursor(cursor);
    const QScopedValueRollback<bool> putting(m_putting, true);
    // A put U+2028 goes in as a separator too: as a character within its paragraph its mark would
    // pass on to text inserted after it by an edit that has no edit block to unmark it in.
    setPlainText(QString(text).replace(QChar::LineSeparator, QChar::ParagraphSeparator));
    markPutBreaks(text);
}

void ExactTextEdit::markPutBreaks(const QString &text)
{
    QTextDocument *doc = document();
    // The marks are part of the put text, not an edit: with undo off nothing can undo them, and
    // turning undo off leaves the history as setPlainText() left it, empty.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    QTextCharFormat mark;
    qsizetype joined = 0;  // a CR LF is one character in the document
    for (const QRegularExpressionMatch &match : Breaks().globalMatch(text)) {
        const QString put = match.captured();
        const int at = static_cast<int>(match.capturedStart() - joined);
        joined += put.size() - 1;
        if (put == QLatin1Char('\n'))
            continue;
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        mark.setProperty(PutBreak, put);
        cursor.mergeCharFormat(mark);
    }
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
}

// What the user types, pastes, drops or commits goes in without the mark.
void ExactTextEdit::insertUnmarked(QTextCursor &cursor, const QString &text)
{
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(PutBreak);
    // The edit this insert is part of needs no unmarking, and may not have one: a drag-move's
    // change reaches from where it removes to where it inserts, over put breaks it left alone.
    m_insertingUnmarked = true;
    cursor.insertText(text, format);
}

void ExactTextEdit::noteInserted(int position, int /*removed*/, int added)
{
    const bool unmarked = std::exchange(m_insertingUnmarked, false);
    // Qt gives inserted text the format of the text before it (or of the selection it replaces, or
    // the cursor's own), and a put break's mark may be there, whatever inserted it: insertPlainText(),
    // the accessibility interface, setPlainText(). An undo or a redo brings text back as it was,
    // marks and all, and adds no undo command: a change at the revision of the last command added
    // is a new edit.
    const bool newEdit = !document()->isUndoRedoEnabled() || m_newEditRevision == document()->revision();
    m_insertedRevision = -1;
    if (m_putting || m_unmarking || unmarked || !newEdit || added == 0)
        return;
    // The layout learns of the change after this signal: the text is unmarked once Qt is done.
    m_insertedRevision = document()->revision();
    m_insertedFrom = position;
    m_insertedTo = position + added;
}

void ExactTextEdit::unmarkInserted()
{
    if (m_insertedRevision != document()->revision())
        return;
    m_insertedRevision = -1;

    // The marked runs of what was inserted, paragraph separators included.
    struct Run
    {
        int from;
        int to;
        QTextCharFormat format;
    };
    QList<Run> runs;
    bool separatorMarked = false;
    auto add = [&runs](int from, int to, const QTextCharFormat &format) {
        if (!format.hasProperty(PutBreak))
            return;
        if (!runs.isEmpty() && runs.last().to == from && runs.last().format == format)
            runs.last().to = to;
        else
            runs.append({from, to, format});
    };
    for (QTextBlock block = document()->findBlock(m_insertedFrom); block.isValid() && block.position() < m_insertedTo;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), m_insertedFrom);
            const int to = std::min(fragment.position() + fragment.length(), m_insertedTo);
            if (from < to)
                add(from, to, fragment.charFormat());
        }
        const int separator = block.position() + block.length() - 1;
        const QTextBlock next = block.next();
        if (next.isValid() && separator >= m_insertedFrom && separator < m_insertedTo) {
            const QTextCharFormat format = next.charFormat();
            separatorMarked = separatorMarked || format.hasProperty(PutBreak);
            add(separator, separator + 1, format);
        }
    }
    // Only a separator's mark is read. An edit that inserts a separator is an edit block, which the
    // unmarking joins so that one undo or redo takes both; a mark on other characters is left, as
    // an edit without a separator (a typed character) may have no block to join.
    if (!separatorMarked)
        return;
    const QScopedValueRollback<bool> unmarking(m_unmarking, true);
    QTextCursor cursor(document());
    cursor.joinPreviousEditBlock();
    for (Run &run : runs) {
        cursor.setPosition(run.from);
        cursor.setPosition(run.to, QTextCursor::KeepAnchor);
        run.format.clearProperty(PutBreak);
        cursor.setCharFormat(run.format);
    }
    document()->appendUndoItem(new EndOfUnmarking);
    cursor.endEditBlock();
}

void ExactTextEdit::keyPressEvent(QKeyEvent *event)
{
    // A key types one character, and Qt types it only when it is printable, which no break is:
    // Return and Shift+Return are the keys that type breaks.
    const bool paragraph = event->matches(QKeySequence::InsertParagraphSeparator);
    if (isReadOnly() || !(paragraph || event->matches(QKeySequence::InsertLineSeparator))) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor cursor = textCursor();
    insertUnmarked(cursor, QChar(paragraph ? QChar::ParagraphSeparator : QChar::LineSeparator));
    setTextCursor(cursor);
    event->accept();
}

void ExactTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly() || !event->commitString().contains(Breaks())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // A commit with breaks goes in here, the rest as Qt does it, all one edit: the selection goes,
    // Qt ends what was being composed, the commit replaces what the input method asks, and Qt shows
    // what it composes next.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QInputMethodEvent endComposing;
    QPlainTextEdit::inputMethodEvent(&endComposing);
    cursor.setPosition(cursor.position() + event->replacementStart());
    cursor.setPosition(cursor.position() + event->replacementLength(), QTextCursor::KeepAnchor);
    insertUnmarked(cursor, event->commitString());
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&composing);
    cursor.endEditBlock();
    ensureCursorVisible();
    event->accept();
}

QMimeData *ExactTextEdit::createMimeDataFromSelection() const
{
    // Qt's own copy makes a no-break space a space, and a drag-move would take that along. Breaks
    // go as line feeds, as Qt gives them.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    auto *selection = new QMimeData;
    selection->setText(text);
    return selection;
}

void ExactTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Pastes and drops, a drag-move's included: their plain text, as a plain text edit takes it.
    if (isReadOnly() || !source || source->text().isEmpty())
        return;
    QTextCursor cursor = textCursor();
    insertUnmarked(cursor, source->text());
    setTextCursor(cursor);
}

} // namespace rt
