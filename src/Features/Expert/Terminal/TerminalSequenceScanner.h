#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Reads the output fed to libvterm alongside libvterm's parser (0.1.4), byte
// for byte as that parser reads it, for what libvterm does not report:
// - whether its parser stands between sequences,
// - whether printable ASCII text lands as written: no other character set
//   invoked, no double-width lines, insert and newline mode off, the text
//   decoder not in the middle of a UTF-8 sequence,
// - how many sequences other than colours and attributes went by, so that
//   what was asked of libvterm about its modes holds until the next one.
// It also guards libvterm against two faults of that version, which
// terminal output can reach:
// - it writes past its room for 16 parameters of a control sequence and
//   crashes: the parameters beyond the 16th are dropped;
// - REP (repeat the last character) never ends when that character takes
//   no cell (a combining mark on its own, or nothing printed yet): a REP
//   is cancelled unless the last character surely takes a cell.
class TerminalSequenceScanner
{
public:
    static constexpr int maximumParameters = 16;

    enum class Action {
        pass,   // libvterm reads the byte
        drop,   // libvterm must not read it
        cancel, // libvterm reads CAN in its place, which ends the sequence
    };

    Action step(char byte);
    // Takes note of plain text that went to libvterm without step():
    // printable ASCII, carriage returns, line feeds and SGR sequences,
    // begun between sequences, with a printable character among them or
    // not, and as its last byte or not.
    void skipPlain(bool printable, bool endsInText);
    // libvterm's parser reads the next bytes in a call of their own.
    void endOfWrite() { m_inText = false; }

    bool isBetweenSequences() const { return m_state == State::ground; }
    bool plainTextLandsAsWritten() const;
    // Grows with every escape sequence, control sequence or control string
    // other than SGR.
    quint64 otherSequences() const { return m_otherSequences; }

private:
    enum class State { ground, escape, csiLeader, csiParameters, csiIntermediates, string, escapeInString };
    // The character set G0 holds: UTF-8 (after a reset), US ASCII, or another.
    enum class G0 { utf8, ascii, other };

    // libvterm's UTF-8 decoder, as far as the next characters depend on it.
    struct Utf8Decoder
    {
        int remaining = 0;
        int length = 0;
        char32_t codepoint = 0;
    };

    void control(unsigned char control);
    void escape(unsigned char final);
    Action csi(unsigned char final);
    void text(unsigned char byte);
    void decode(Utf8Decoder &decoder, unsigned char byte);
    void printed(char32_t codepoint);
    void reset();

    State m_state = State::ground;
    int m_intermediates = 0;
    unsigned char m_firstIntermediate = 0;
    int m_leaders = 0;
    int m_separators = 0;
    quint64 m_firstParameter = 0; // as libvterm's long accumulates it
    bool m_firstParameterMissing = true;
    bool m_firstParameterLong = false;
    bool m_droppingParameters = false;

    // Text: libvterm decodes a run of text (up to a control or the end of a
    // write) that begins with an ASCII byte with G0, one that begins with
    // another byte with a UTF-8 decoder of its own.
    enum class Decoder { g0, utf8, unknown };
    bool m_inText = false;
    Decoder m_decoder = Decoder::g0;
    Utf8Decoder m_g0Decoder;
    Utf8Decoder m_utf8Decoder;
    // The character REP repeats surely takes a cell.
    bool m_repeatable = false;

    G0 m_g0 = G0::utf8;
    int m_glSet = 0;
    bool m_singleShift = false;
    bool m_lineAttributes = false;
    bool m_insertMode = false;
    bool m_newlineMode = false;
    bool m_modesUnknown = false;
    quint64 m_otherSequences = 0;
};
