/*
 * Holds the texts of the overlay's tips and notices in eleven languages and returns each in the
 * one that the localisation factory picks. The public functions pass a list of translations
 * through Pick and return a string of their own. A translation is known only by its position, so
 * every list here keeps one order: English, Russian, Spanish, German, French, Italian, Portuguese,
 * Chinese, Japanese, Korean, Thai.
 */
#include "content/ui/overlay_texts.h"

#include "localisation/tables/language_choice.h"

namespace bv::overlay {
namespace {

// What a tip is before a language is picked. The icon and the colour are the same in all
// languages.
struct TipRow {
    const char* icon;
    Color color;
    Translations text;
};

// A row can be added at the end without touching other code, since TipNumber takes the count from
// the table. The numbers then wrap later: with six rows number 6 shows the first tip, with seven
// it shows the new one. Each row needs all eleven texts in the common order, as a text left out
// would move the later ones to the wrong language.
constexpr TipRow kTips[] = {
    {"sword",
     Rgb(0x3d9bf5),
     {"Your hero lands one blade length ahead.", "Герой приземляется на длину клинка впереди.",
      "Tu héroe cae a una espada de distancia.", "Dein Held landet eine Klingenlänge weiter.",
      "Le héros atterrit une lame plus loin.", "L'eroe atterra una lama più avanti.",
      "O herói cai a uma lâmina de distância.", "剑有多长，就能前进多远。", "剣の長さだけ先に着地するよ。",
      "검의 길이만큼 앞에 착지해요.", "ดาบยาวเท่าไร ฮีโร่ก็ไปไกลเท่านั้น"}},
    {"star",
     Rgb(0x8a63f0),
     {"Cut more cubes to earn more stars.", "Больше разрубленных кубов — больше звёзд.",
      "Corta más cubos para ganar más estrellas.", "Zerschneide mehr Würfel für mehr Sterne.",
      "Tranchez plus de cubes pour plus d'étoiles.", "Taglia più cubi per avere più stelle.",
      "Corte mais cubos para ganhar mais estrelas.", "切开的方块越多，星星越多。",
      "キューブをたくさん斬って星を集めよう。", "큐브를 많이 벨수록 별을 더 받아요.", "ยิ่งฟันลูกบาศก์มาก ยิ่งได้ดาวมาก"}},
    {"restart",
     Rgb(0xff7f50),
     {"Tap right after you let go to spin.", "Отпустите и сразу коснитесь — будет сальто.",
      "Toca justo después de soltar para girar.", "Tippe gleich nach dem Loslassen für einen Salto.",
      "Touchez juste après avoir lâché pour tournoyer.", "Tocca subito dopo il rilascio per roteare.",
      "Toque logo após soltar para girar.", "松手后立即点击即可空翻。", "離した直後にタップすると回転するよ。",
      "손을 뗀 직후 탭하면 회전해요.", "ปล่อยแล้วแตะทันทีเพื่อหมุนตัว"}},
    {"key",
     Rgb(0x1fb5a3),
     {"Three keys open the chest room.", "Три ключа открывают комнату с сундуками.",
      "Tres llaves abren la sala de cofres.", "Drei Schlüssel öffnen den Truhenraum.",
      "Trois clés ouvrent la salle des coffres.", "Tre chiavi aprono la sala dei forzieri.",
      "Três chaves abrem a sala dos baús.", "集齐三把钥匙即可开启宝箱房。", "カギを3つ集めると宝箱の部屋が開くよ。",
      "열쇠 세 개로 보물 상자 방을 열어요.", "กุญแจสามดอกเปิดห้องหีบสมบัติได้"}},
    {"crystal",
     Rgb(0x4a63e0),
     {"Crystals show you the best arc.", "Кристаллы подсказывают лучшую дугу.",
      "Los cristales marcan el mejor arco.", "Kristalle zeigen dir den besten Bogen.",
      "Les cristaux tracent le meilleur arc.", "I cristalli indicano l'arco migliore.",
      "Os cristais mostram o melhor arco.", "水晶会指出最佳弧线。", "クリスタルがベストな軌道の目印だよ。",
      "크리스털이 가장 좋은 궤적을 알려 줘요.", "คริสตัลบอกเส้นทางที่ดีที่สุด"}},
    {"gift",
     Rgb(0xe85a9b),
     {"New missions and prizes come every day.", "Каждый день — новые задания и призы.",
      "Cada día hay misiones y premios nuevos.", "Jeden Tag gibt es neue Missionen und Preise.",
      "Chaque jour, de nouvelles missions et des prix.", "Ogni giorno nuove missioni e nuovi premi.",
      "Todos os dias há novas missões e prêmios.", "每天都有新任务和新奖励。", "毎日新しいミッションと賞品が登場。",
      "매일 새로운 미션과 보상이 찾아와요.", "มีภารกิจและรางวัลใหม่ทุกวัน"}},
};

std::string Pick(const Translations& texts) {
    // The factory is asked on each call and nothing is kept here. A string that was already
    // returned stays as it is, so a text on screen has to be fetched again to follow a change of
    // language.
    return MorvenexL10NFactory::Create()->Pick(texts);
}

}  // namespace

Tip TipNumber(int number) {
    // Any count can be passed, as it wraps around the table: 7 % 6 gives row 1, the star. The
    // table's size is unsigned, so a negative number is converted before the division. It still
    // lands inside the table, but does not count back from the end: -1 gives row 3.
    const TipRow& row = kTips[number % std::size(kTips)];
    return {row.icon, row.color, Pick(row.text)};
}

std::string TipHeading() {
    // The capitals are part of the strings, for the scripts that have them, and nothing here
    // changes the case.
    return Pick(
        {"TIP", "СОВЕТ", "CONSEJO", "TIPP", "ASTUCE", "CONSIGLIO", "DICA", "小提示", "ヒント", "팁", "เคล็ดลับ"});
}

std::string PrivacyText() {
    // Neighbouring literals join into one string with nothing between them, so a line that breaks
    // between words must end in its own space. Only a comma ends a language: one missing would
    // merge two translations and shift all that follow, and one too many would split a sentence in
    // two. The text makes statements about what is stored and where, so if that changes, all
    // eleven versions have to change together.
    return Pick(
        {"Nothing leaves this computer. Your progress, your settings, a record of what you do in the game and a "
         "log are kept in this folder. Delete it to erase them.",
         "Ничто не покидает этот компьютер. Прогресс, настройки, запись ваших действий в игре и журнал хранятся в "
         "этой папке. Удалите её, чтобы стереть их.",
         "Nada sale de este equipo. Tu progreso, tus ajustes, un historial de lo que haces en el juego y un "
         "registro se guardan en esta carpeta. Elimínala para borrarlos.",
         "Nichts verlässt diesen Computer. Dein Fortschritt, deine Einstellungen, deine Aktionen im Spiel und ein "
         "Protokoll liegen in diesem Ordner. Lösche ihn, um alles zu entfernen.",
         "Rien ne quitte cet ordinateur. Votre progression, vos réglages, vos actions en jeu et un journal sont "
         "conservés dans ce dossier. Supprimez-le pour tout effacer.",
         "Nulla lascia questo computer. I progressi, le impostazioni, le tue azioni nel gioco e un registro sono "
         "salvati in questa cartella. Eliminala per cancellarli.",
         "Nada sai deste computador. O progresso, as configurações, suas ações no jogo e um registro ficam nesta "
         "pasta. Exclua-a para apagá-los.",
         "任何数据都不会离开这台电脑。你的进度、设置、游戏内操作记录和日志都保存在此文件夹中。删除该文件夹即可清除"
         "。",
         "データがこのコンピューターの外に出ることはありません。進行状況、設定、ゲーム内の操作記録、ログはこのフォ"
         "ルダーに保存されます。フォルダーを削除すると消去されます。",
         "어떤 데이터도 이 컴퓨터를 벗어나지 않습니다. 진행 상황, 설정, 게임 내 활동 기록과 로그는 이 폴더에 "
         "저장됩니다. 폴더를 삭제하면 모두 지워집니다.",
         "ไม่มีข้อมูลใดออกจากคอมพิวเตอร์เครื่องนี้ ความคืบหน้า การตั้งค่า ประวัติการเล่น และบันทึกระบบถูกเก็บไว้ในโฟลเดอร์นี้ "
         "ลบโฟลเดอร์เพื่อล้างข้อมูลทั้งหมด"});
}

std::string AddressText() {
    // Says that nothing has been opened, so it suits only a place where the link is held back and
    // not followed. The address itself is not part of the text, and a caller that wants it seen
    // has to show it separately.
    return Pick({"This link leads out of the game. Nothing has been opened.",
                 "Эта ссылка ведёт за пределы игры. Ничего не было открыто.",
                 "Este enlace lleva fuera del juego. No se ha abierto nada.",
                 "Dieser Link führt aus dem Spiel. Es wurde nichts geöffnet.",
                 "Ce lien mène hors du jeu. Rien n'a été ouvert.",
                 "Questo link porta fuori dal gioco. Non è stato aperto nulla.",
                 "Este link leva para fora do jogo. Nada foi aberto.", "此链接指向游戏之外，未打开任何内容。",
                 "ゲーム外へのリンクです。何も開いていません。",
                 "게임 외부로 연결되는 링크입니다. 아무것도 열지 않았습니다.",
                 "ลิงก์นี้นำออกไปนอกเกม ยังไม่มีการเปิดสิ่งใด"});
}

}  // namespace bv::overlay
