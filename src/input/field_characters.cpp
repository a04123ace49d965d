/*
 * Classifies single typed characters for the form's and dialogs' edit fields as text to insert, a
 * swallow, a step, or a pass to the edit. Each field kind checks its own step keys first and
 * otherwise falls back to Accepted. The time field runs its own ordered checks and sets flags for
 * the caller.
 */
#include "input/field_characters.h"

namespace dz {
namespace {

constexpr char16_t kTab = 9;
constexpr char16_t kEnter = 13;
constexpr char16_t kBackspace = 8;
constexpr char16_t kFirstPrintable = 32;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsControl(char16_t c) { return c < kFirstPrintable; }

FieldCharacter Typed(char16_t c) { return {FieldCharacter::Action::Type, std::u16string(1, c), 0}; }

FieldCharacter Stepped(int step) { return {FieldCharacter::Action::Step, {}, step}; }

FieldCharacter Dropped() { return {FieldCharacter::Action::Drop, {}, 0}; }

FieldCharacter PassedOn() { return {FieldCharacter::Action::PassOn, {}, 0}; }

// Digits (full-width ones too) and control characters, plus `extra` when
// it is not zero; everything else is dropped.
FieldCharacter Accepted(char16_t character, char16_t extra)
{
    const char16_t c = HalfWidth(character);
    // Narrowing comes first, so full-width digits are typed as ASCII; control characters such as
    // Backspace are left to the edit.
    if (IsControl(c)) return PassedOn();
    if (IsDigit(c) || (extra != 0 && c == extra)) return Typed(c);
    return Dropped();
}

}  // namespace

char16_t HalfWidth(char16_t character)
{
    if (character >= u'０' && character <= u'９') return static_cast<char16_t>(character - u'０' + u'0');
    if (character >= u'Ａ' && character <= u'Ｚ') return static_cast<char16_t>(character - u'Ａ' + u'A');
    if (character >= u'ａ' && character <= u'ｚ') return static_cast<char16_t>(character - u'ａ' + u'a');
    return character;
}

FieldCharacter NumberFieldCharacter(char16_t character)
{
    if (character == u'+' || character == u';') return Stepped(1);
    if (character == u'-') return Stepped(-1);
    return Accepted(character, 0);
}

FieldCharacter FormDateFieldCharacter(char16_t character)
{
    // Step keys are compared before any narrowing, so a full-width plus sign is not a step and
    // ends up dropped by Accepted.
    switch (character) {
    case u';': return Stepped(1);
    case u'+': return Stepped(7);
    case u'-': return Stepped(-1);
    case u'=': return Stepped(-7);
    default: return Accepted(character, u'/');
    }
}

FieldCharacter DialogDateFieldCharacter(char16_t character)
{
    if (character == u'+' || character == u';') return Stepped(1);
    if (character == u'-') return Stepped(-1);
    return Accepted(character, u'/');
}

FieldCharacter DayFieldCharacter(char16_t character) { return NumberFieldCharacter(character); }

TimeCharacter TimeFieldCharacter(char16_t character, bool fresh, bool showsNone)
{
    // Full-width digits, letters, stop and colon, and the hiragana あ, are narrowed first, so the
    // checks below see only their ASCII forms.
    char16_t c = HalfWidth(character);
    if (c == u'．') c = u'.';
    if (c == u'：') c = u':';
    if (c == u'あ') c = u'a';

    TimeCharacter result;
    // Tab and Enter are tested before anything else, so they leave the field even when it shows
    // None or is fresh.
    if (c == kTab || c == kEnter) {
        result.field = PassedOn();
        result.leaves = true;
        return result;
    }
    if (c == u'+' || c == u';' || c == u'-') {
        // A field showing None has no time to step, so step keys are swallowed there.
        result.field = showsNone ? Dropped() : Stepped(c == u'-' ? -1 : 1);
        return result;
    }
    // Backspace is kept out of this pass-on: it is dropped while the field shows None or is fresh,
    // and passed on only in a time already begun.
    if (IsControl(c) && c != kBackspace) {
        result.field = PassedOn();
        return result;
    }
    if (showsNone) {
        // Non-digits return the untouched result, whose field defaults to Drop with every flag
        // false.
        if (!IsDigit(c)) return result;
        result.field = Typed(c);
        result.makesTimed = true;
        result.clearsFresh = true;
        return result;
    }
    if (IsDigit(c)) {
        result.field = Typed(c);
        result.emptiesEnd = fresh;
        result.clearsFresh = true;
        return result;
    }
    // Whatever else a time may contain is typed only into a time already
    // begun: a fresh field waits for its first digit.
    if (fresh) return result;
    result.clearsFresh = true;
    switch (c) {
    case u'a':
    case u'A': result.field = {FieldCharacter::Action::Type, u"am", 0}; break;
    case u'p':
    case u'P': result.field = {FieldCharacter::Action::Type, u"pm", 0}; break;
    case u'm':
    case u'M': result.field = {FieldCharacter::Action::Type, u"md", 0}; break;
    case u'.':
    case u':': result.field = Typed(u':'); break;
    case kBackspace: result.field = PassedOn(); break;
    // Any other character stays dropped and leaves clearsFresh false.
    default: result.clearsFresh = false; break;
    }
    return result;
}

}  // namespace dz
