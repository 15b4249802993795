#include "app/PictureWords.h"

#include <QStringList>

namespace app {

const std::vector<PictureWords>& pictureWords()
{
    static const std::vector<PictureWords> table{
        // The splash's title artwork.
        {"splash_title",
         {"زمرديا",
          "مسابقة الكتب والجواهر"}},
        // The exit confirmation: its title line and the words beneath its two entries.
        {"exit_title",
         {"هنا ينتهي العمل في برنامج زمرديا"}},
        {"exit_back_text",
         {"العودة إلى البرنامج"}},
        {"exit_leave_text",
         {"الخروج من البرنامج"}},
        // The chooser's banner over a book that hid a jewel.
        {"jewel_banner",
         {"مبروك!",
          "معك جوهرة من جواهر الكتب"}},
        // The help pages: how to play, winning the round, scoring (the right-hand column first).
        {"help1",
         {"يختار اللاعب كتابًا من الكتب المصفوفة على اللوحة، ليبحث عن جواهر الكتب المخبوءة خلفها،",
          "وعليه لذلك أن يختار مادة من المواد ليتلقى فيها سؤالًا، ثم يجيب عنه بأسرع ما يستطيع.",
          "ولعله يكون من المحظوظين الذين يكشف لهم الكتاب عن الجوهرة الثمينة التي يتنافس المتسابقون",
          "على جمعها، فمن أجاب عن سؤالها إجابة صحيحة كان الكسب من نصيبه.",
          "١",
          "انقر على الكتاب الذي تختاره.",
          "٢",
          "اختر المادة التي تفضل أن يكون السؤال فيها.",
          "٣",
          "انقر على الإجابة التي تراها صحيحة من الإجابات الثلاث."}},
        {"help2",
         {"لاعبان",
          "على من يريد الفوز أن يجمع خمس جواهر قبل زميله، وأن يكون رصيده أكبر من رصيد زميله.",
          "وإذا جاءت الجوهرة مصادفةً إلى لاعب جمع خمس جواهر من قبل، فإن أجاب إجابة صحيحة",
          "نال النقاط وذهبت الجوهرة إلى زميله، وإن أخطأ ذهبت الجوهرة إلى زميله ولم ينل شيئًا.",
          "لاعب واحد",
          "عليك أن تجمع خمس جواهر، وأن يبلغ رصيدك 5000 نقطة أو أكثر، لتفوز بالجولة."}},
        {"help3",
         {"إذا كانت الإجابة صحيحة",
          "الإجابة خلال عشر ثوانٍ: 200 نقطة",
          "الإجابة خلال عشرين ثانية: 100 نقطة",
          "الإجابة خلال ثلاثين ثانية: 50 نقطة",
          "الإجابة الصحيحة مع الجوهرة: 1000 نقطة",
          "إذا كانت الإجابة خاطئة",
          "الإجابة الخاطئة: تُخصم 100 نقطة",
          "الإجابة الخاطئة مع الجوهرة: لا شيء",
          "إذا تُركت الإجابة",
          "دون جوهرة: تُخصم 100 نقطة",
          "مع الجوهرة: لا شيء"}},
        // The certificates, one-player and two-player; the winner's name, balance and
        // rival stand in labels between their lines.
        {"cert_one",
         {"شهادة تقدير",
          "يسر برنامج زمرديا أن يمنح شهادة التقدير هذه إلى",
          "تقديرا للجهد البناء الذي بذله،",
          "والذي تجلى في وصوله إلى رصيد",
          "مع خالص التمنيات بدوام النجاح والتوفيق"}},
        {"cert_two",
         {"شهادة تقدير",
          "يسر برنامج زمرديا أن يمنح شهادة التقدير هذه إلى",
          "تقديرا للجهد البناء الذي بذله،",
          "والذي تجلى في وصوله إلى رصيد",
          "وفوزه على منافسه",
          "مع خالص التمنيات بدوام النجاح والتوفيق"}},
        // The end-of-round page.
        {"end_pause",
         {"مهلة من فضلك"}},
        {"end_welldone",
         {"أحسنت! لقد اجتزت الجولة بنجاح",
          "حافظ على مستواك"}},
        {"end_timeover",
         {"انتهى الوقت المحدد",
          "لاجتياز هذه الجولة"}},
        // The column headings of the statistics, right to left.
        {"stats_headings",
         {"نوع الأسئلة",
          "الأسئلة",
          "صحيح",
          "خطأ",
          "النسبة"}},
    };
    return table;
}

QString wordsOf(const std::string& asset)
{
    for (const PictureWords& p : pictureWords()) {
        if (asset != p.asset)
            continue;
        QStringList lines;
        for (const char* line : p.lines)
            lines << QString::fromUtf8(line);
        return lines.join(QLatin1Char('\n'));
    }
    return {};
}

} // namespace app
