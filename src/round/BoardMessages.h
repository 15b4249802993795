#pragma once

#include <array>
#include <cstddef>

namespace game {

// The texts of the board's message line. The line shows these and nothing
// else (but the empty line), so the table is every text it can be given.
enum class BoardMessage {
    // The scoring of an answer, by the question windows.
    Wrong,
    JewelLostByPlayer1,
    JewelLostByPlayer2,
    NoAnswer,
    JewelUnanswered,
    InTenSeconds,
    InTwentySeconds,
    InTwentySecondsByPlayer2OfTwo,
    InThirtySeconds,
    JewelWon,
    // The jewel rules, on a click on an uncovered jewel.
    HandOverAfterWrong,
    HandOverAfterRight,
    Skill,
    LuckAlone,
    WinWithAJewel,
    // The board's clock: a win at its tick, and the end of the time.
    WinOnTheClock,
    TimeOut,
};

struct BoardMessageText {
    BoardMessage message;
    const char* text;  // exactly as the line shows it
};

// One row a message, in the order of BoardMessage.
inline constexpr std::array<BoardMessageText, 17> kBoardMessages{{
    {BoardMessage::Wrong, "إجابة خاطئة ، أنقصت رصيدك 100 نقطة "},
    {BoardMessage::JewelLostByPlayer1, "الحظ كان معك،إجابتك الخاطئة أضاعت 1000 نقطة!يمكنك أخذ الجوهرة "},
    {BoardMessage::JewelLostByPlayer2, "الحظ كان معك،إجابتك الخاطئة أضاعت 1000 نقطة!يمكنك أخذ الجوهرة  "},
    {BoardMessage::NoAnswer, "لماذا لم تجب علىالسؤال؟!!! ، نقص رصيدك 100 نقطة"},
    {BoardMessage::JewelUnanswered, "الحظ كان معك !! لِمَ لم تجب ؟!،لقدأضعت بعدم الإجابة الألف نقطة،يمكنك أخذ الجوهرة"},
    {BoardMessage::InTenSeconds, "إجابة فى العشر ثوان الأولى ، أزادت رصيدك 200 نقطة"},
    {BoardMessage::InTwentySeconds, "إجابة في عشرين ثانية  ،  أزادت رصيدك 100 نقطة"},
    {BoardMessage::InTwentySecondsByPlayer2OfTwo, "إجابة في عشرين ثانية ،أزادت رصيدك 100 نقطة"},
    {BoardMessage::InThirtySeconds, "إجابة في ثلاثين ثانية،أزادت رصيدك 50 نقطة"},
    {BoardMessage::JewelWon, "الحظ معك وبمهارتك ، سيزيد رصيدك ألف نقطة،خذ جوهرتك"},
    {BoardMessage::HandOverAfterWrong,
     "أجبت إجابة خاطئة و جمعت كفايتك من الجواهر !! ليس لك شيئ و هنيئاً لزميلك تلك الجوهرة"},
    {BoardMessage::HandOverAfterRight, "لقد جمعت كفايتك من الجواهر  ، لك 1000  نقطة وهنيئاً تلك الجوهرة لزميلك"},
    {BoardMessage::Skill, "فعلاً، إن مهارتك أكسبتك الألف نقطة"},
    {BoardMessage::LuckAlone, "الحظ وحده لايكفي،ضاعت الألف نقطة"},
    {BoardMessage::WinWithAJewel, "إدارة زمرديا تكتب (شـــهادة التقديـــر) الآن"},
    {BoardMessage::WinOnTheClock, " اجتزت  بنجاح ...إدارة زمرديا تحرر لك شهادة التقدير الآن"},
    {BoardMessage::TimeOut, " انتهــــــــى الوقـــــــــت"},
}};

constexpr bool inMessageOrder(const std::array<BoardMessageText, 17>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].message) != i)
            return false;
    return static_cast<std::size_t>(BoardMessage::TimeOut) + 1 == rows.size();
}

static_assert(inMessageOrder(kBoardMessages), "one row a message, in the order of BoardMessage");

constexpr const char* textOf(BoardMessage message) { return kBoardMessages[static_cast<std::size_t>(message)].text; }

} // namespace game
