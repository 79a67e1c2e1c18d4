#include "Features/Expert/Terminal/TerminalSequenceScanner.h"

namespace {

// libvterm keeps this many intermediate bytes of a sequence.
constexpr int keptIntermediates = 15;
// libvterm keeps 31 bits of a parameter; all of them set means "none given".
constexpr quint64 parameterMask = 0x7FFFFFFF;
// More digits than libvterm's long holds without overflowing.
constexpr quint64 longestExactParameter = 100000000000000000ULL;
constexpr char32_t replacementCharacter = 0xFFFD;

// Characters that libvterm 0.1.4 (whose tables follow Unicode 5.0) surely
// gives one or two cells and never combines with the one before: a
// conservative choice of the common scripts and symbols.
bool takesCells(char32_t codepoint)
{
    struct Range
    {
        char32_t first;
        char32_t last;
    };
    static constexpr Range ranges[] = {
        {0x0020, 0x007E}, {0x00A0, 0x02FF}, {0x0370, 0x0482}, {0x048A, 0x0590}, {0x2010, 0x2027},
        {0x2030, 0x205E}, {0x2070, 0x20CF}, {0x2100, 0x27BF}, {0x2E80, 0x3029}, {0x3030, 0x3098},
        {0x309B, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFF01, 0xFF60}, {0xFFE0, 0xFFE6},
        {0xFFFD, 0xFFFD}, {0x1F300, 0x1FAFF},
    };
    for (const Range &range : ranges) {
        if (codepoint < range.first)
            return false;
        if (codepoint <= range.last)
            return true;
    }
    return false;
}

} // namespace

TerminalSequenceScanner::Action TerminalSequenceScanner::step(char signedByte)
{
    const auto byte = static_cast<unsigned char>(signedByte);
    // The order of these tests is libvterm's: NUL and DEL are ignored
    // everywhere, CAN and SUB cancel, ESC starts anew, other C0 controls act
    // in the middle of a sequence without ending it.
    if (byte == 0x00 || byte == 0x7f) {
        m_inText = false;
        return Action::pass;
    }
    if (byte == 0x18 || byte == 0x1a) {
        m_inText = false;
        m_droppingParameters = false;
        m_state = State::ground;
        return Action::pass;
    }
    if (byte == 0x1b) {
        m_inText = false;
        m_droppingParameters = false;
        m_intermediates = 0;
        m_state = m_state == State::string ? State::escapeInString : State::escape;
        return Action::pass;
    }
    if (byte < 0x20 && !(byte == 0x07 && m_state == State::string)) {
        m_inText = false;
        control(byte);
        return Action::pass;
    }

    switch (m_state) {
    case State::escapeInString:
        if (byte == 0x5c) { // ST
            ++m_otherSequences;
            m_state = State::ground;
            return Action::pass;
        }
        m_state = State::escape;
        [[fallthrough]];
    case State::escape:
        if (byte == 0x50 || byte == 0x5d) { // DCS, OSC
            ++m_otherSequences;
            m_state = State::string;
        } else if (byte == 0x5b) { // CSI
            m_leaders = 0;
            m_state = State::csiLeader;
        } else if (byte >= 0x20 && byte <= 0x2f) {
            if (m_intermediates == 0)
                m_firstIntermediate = byte;
            if (m_intermediates < keptIntermediates)
                ++m_intermediates;
        } else if (m_intermediates == 0 && byte >= 0x40 && byte < 0x60) {
            ++m_otherSequences;
            control(byte + 0x40);
            m_state = State::ground;
        } else if (byte >= 0x30 && byte < 0x7f) {
            ++m_otherSequences;
            escape(byte);
            m_state = State::ground;
        }
        // Any other byte leaves libvterm waiting in the escape.
        return Action::pass;
    case State::csiLeader:
        if (byte >= 0x3c && byte <= 0x3f) {
            ++m_leaders;
            return Action::pass;
        }
        m_separators = 0;
        m_firstParameter = 0;
        m_firstParameterMissing = true;
        m_firstParameterLong = false;
        m_state = State::csiParameters;
        [[fallthrough]];
    case State::csiParameters:
        if (byte >= '0' && byte <= '9') {
            if (m_droppingParameters)
                return Action::drop;
            if (m_separators == 0) {
                m_firstParameterLong = m_firstParameterLong || m_firstParameter >= longestExactParameter;
                m_firstParameter = m_firstParameter * 10 + (byte - '0');
                m_firstParameterMissing = false;
            }
            return Action::pass;
        }
        if (byte == ':' || byte == ';') {
            if (m_droppingParameters)
                return Action::drop;
            // The 16th separator would make libvterm store a 17th parameter.
            if (m_separators == maximumParameters - 1) {
                m_droppingParameters = true;
                return Action::drop;
            }
            ++m_separators;
            return Action::pass;
        }
        m_droppingParameters = false;
        m_intermediates = 0;
        m_state = State::csiIntermediates;
        [[fallthrough]];
    case State::csiIntermediates:
        if (byte >= 0x20 && byte <= 0x2f) {
            if (m_intermediates == 0)
                m_firstIntermediate = byte;
            if (m_intermediates < keptIntermediates)
                ++m_intermediates;
            return Action::pass;
        }
        m_state = State::ground;
        // Anything but a final byte makes an invalid sequence, which
        // libvterm drops.
        if (byte >= 0x40 && byte <= 0x7e)
            return csi(byte);
        ++m_otherSequences;
        return Action::pass;
    case State::string:
        if (byte == 0x07)
            m_state = State::ground;
        return Action::pass;
    case State::ground:
        text(byte);
        return Action::pass;
    }
    return Action::pass;
}

void TerminalSequenceScanner::skipPlain(bool printable, bool endsInText)
{
    // Printable ASCII ends any UTF-8 sequence G0 had begun and is a character
    // REP may repeat; line ends and SGR sequences change nothing followed here.
    if (printable) {
        m_g0Decoder = Utf8Decoder();
        m_repeatable = true;
    }
    m_inText = endsInText;
    m_decoder = Decoder::g0;
}

void TerminalSequenceScanner::text(unsigned char byte)
{
    // libvterm decodes a run of text with the decoder its first byte
    // chooses, until a control; with G0 in ASCII a byte above 0x7f ends the
    // run and begins the next.
    if (!m_inText || (m_decoder == Decoder::g0 && m_g0 != G0::utf8 && byte >= 0x80)) {
        m_inText = true;
        if (m_singleShift || (byte < 0x80 && m_glSet != 0))
            m_decoder = Decoder::unknown;
        else
            m_decoder = byte < 0x80 ? Decoder::g0 : Decoder::utf8;
    }
    switch (m_decoder) {
    case Decoder::unknown:
        m_repeatable = false;
        return;
    case Decoder::utf8:
        decode(m_utf8Decoder, byte);
        return;
    case Decoder::g0:
        if (m_g0 == G0::utf8)
            decode(m_g0Decoder, byte);
        else
            printed(char32_t(byte)); // the other sets map ASCII to characters that take a cell
        return;
    }
}

void TerminalSequenceScanner::decode(Utf8Decoder &decoder, unsigned char byte)
{
    // libvterm's decode_utf8, with the characters it yields.
    const auto begin = [&](int length, char32_t bits) {
        if (decoder.remaining > 0)
            printed(replacementCharacter);
        decoder.codepoint = bits;
        decoder.length = length;
        decoder.remaining = length - 1;
    };
    if (byte < 0x80) {
        if (decoder.remaining > 0)
            printed(replacementCharacter);
        decoder.remaining = 0;
        printed(byte);
    } else if (byte < 0xc0) {
        if (decoder.remaining == 0) {
            printed(replacementCharacter);
            return;
        }
        decoder.codepoint = (decoder.codepoint << 6) | (byte & 0x3f);
        if (--decoder.remaining > 0)
            return;
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000};
        char32_t codepoint = decoder.codepoint;
        if (codepoint < smallest[decoder.length] || (codepoint >= 0xD800 && codepoint <= 0xDFFF) || codepoint == 0xFFFE
            || codepoint == 0xFFFF)
            codepoint = replacementCharacter;
        printed(codepoint);
    } else if (byte < 0xe0) {
        begin(2, byte & 0x1f);
    } else if (byte < 0xf0) {
        begin(3, byte & 0x0f);
    } else if (byte < 0xf8) {
        begin(4, byte & 0x07);
    } else if (byte < 0xfc) {
        begin(5, byte & 0x03);
    } else if (byte < 0xfe) {
        begin(6, byte & 0x01);
    } else {
        printed(replacementCharacter);
    }
}

void TerminalSequenceScanner::printed(char32_t codepoint) { m_repeatable = takesCells(codepoint); }

void TerminalSequenceScanner::control(unsigned char control)
{
    switch (control) {
    case 0x0e: m_glSet = 1; break; // LS1 (SO)
    case 0x0f: m_glSet = 0; break; // LS0 (SI)
    case 0x8e: // SS2
    case 0x8f: // SS3
        m_singleShift = true;
        break;
    default: break;
    }
}

void TerminalSequenceScanner::escape(unsigned char final)
{
    if (m_intermediates == 0) {
        switch (final) {
        case 'c': reset(); break; // RIS
        case 'n': m_glSet = 2; break; // LS2
        case 'o': m_glSet = 3; break; // LS3
        default: break;
        }
        return;
    }
    if (m_intermediates != 1)
        return;
    if (m_firstIntermediate == '#' && (final == '3' || final == '4' || final == '6'))
        m_lineAttributes = true; // double-height or double-width line
    if (m_firstIntermediate == '(') {
        // libvterm knows these three sets and ignores other names.
        if (final == 'B')
            m_g0 = G0::ascii;
        else if (final == '0' || final == 'A')
            m_g0 = G0::other;
    }
}

TerminalSequenceScanner::Action TerminalSequenceScanner::csi(unsigned char final)
{
    const bool plain = m_leaders == 0 && m_intermediates == 0;
    if (plain && final == 'm')
        return Action::pass; // SGR
    ++m_otherSequences;
    if (plain && final == 'b' && !m_repeatable)
        return Action::cancel; // REP
    // SM and RM act on their first parameter only.
    if (!plain || (final != 'h' && final != 'l'))
        return Action::pass;
    if (m_firstParameterLong) {
        m_modesUnknown = true;
        return Action::pass;
    }
    const quint64 parameter = m_firstParameter & parameterMask;
    if (m_firstParameterMissing || parameter == parameterMask)
        return Action::pass;
    if (parameter == 4)
        m_insertMode = final == 'h';
    else if (parameter == 20)
        m_newlineMode = final == 'h';
    return Action::pass;
}

void TerminalSequenceScanner::reset()
{
    m_g0 = G0::utf8;
    m_g0Decoder = Utf8Decoder();
    m_glSet = 0;
    m_singleShift = false;
    m_lineAttributes = false;
    m_insertMode = false;
    m_newlineMode = false;
    m_modesUnknown = false;
}

bool TerminalSequenceScanner::plainTextLandsAsWritten() const
{
    return m_state == State::ground && m_g0 != G0::other && m_glSet == 0 && !m_singleShift && !m_lineAttributes
           && !m_insertMode && !m_newlineMode && !m_modesUnknown
           && (m_g0 == G0::ascii || m_g0Decoder.remaining == 0);
}
