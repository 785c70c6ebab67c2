// Missions, blades and skins, each in the order of `TextLanguage`.

#include "localisation/tables/text_tables.h"

namespace bv {

// Entries are found by place alone, English first and Thai last, so each getter needs all eleven
// in the same order.
std::string ILocalizedGame::Characters() const {
    return Pick({"CHARACTERS", "ПЕРСОНАЖИ", "PERSONAJES", "FIGUREN", "PERSONNAGES", "PERSONAGGI", "PERSONAGENS",
                 "角色", "キャラクター", "캐릭터", "ตัวละคร"});
}

// Spanish and Portuguese share a word, and both entries must stay. With one left out, Chinese
// would get the Japanese word, and so on to the end.
std::string ILocalizedGame::Swords() const {
    return Pick({"SWORDS", "МЕЧИ", "ESPADAS", "SCHWERTER", "ÉPÉES", "SPADE", "ESPADAS", "宝剑", "剣", "검", "ดาบ"});
}

// Names no number of levels, so the wording holds for any goal. Russian and French address the
// player in the polite plural, Spanish, German and Italian in the familiar form, and the other
// missions do the same.
std::string ILocalizedGame::CompleteLevels() const {
    return Pick({"COMPLETE LEVELS", "ПРОЙДИТЕ УРОВНИ", "SUPERA NIVELES", "SCHAFFE LEVEL", "FINISSEZ DES NIVEAUX",
                 "SUPERA I LIVELLI", "CONCLUA NÍVEIS", "完成关卡", "レベルをクリア", "레벨 완료하기", "ผ่านด่าน"});
}

std::string ILocalizedGame::RescueHostages() const {
    return Pick({"RESCUE HOSTAGES", "СПАСИТЕ ЗАЛОЖНИКОВ", "RESCATA REHENES", "RETTE GEISELN", "SAUVEZ DES OTAGES",
                 "SALVA GLI OSTAGGI", "RESGATE REFÉNS", "解救人质", "人質を救出", "인질 구출하기", "ช่วยตัวประกัน"});
}

std::string ILocalizedGame::CollectKeys() const {
    return Pick({"COLLECT KEYS", "СОБЕРИТЕ КЛЮЧИ", "RECOGE LLAVES", "SAMMLE SCHLÜSSEL", "RAMASSEZ DES CLÉS",
                 "RACCOGLI CHIAVI", "COLETE CHAVES", "收集钥匙", "カギを集める", "열쇠 모으기", "เก็บกุญแจ"});
}

std::string ILocalizedGame::PerformFrontFlip() const {
    return Pick({"PERFORM FRONT FLIP", "СДЕЛАЙТЕ САЛЬТО", "HAZ UN MORTAL", "MACH EINEN SALTO", "FAITES UN SALTO",
                 "FAI UN SALTO MORTALE", "DÊ UM MORTAL", "完成前空翻", "前宙を決める", "앞 공중제비 돌기",
                 "ตีลังกาหน้า"});
}

// Russian speaks of crystals here, with the word that Win100crystall uses too, so a change to one
// concerns the other.
std::string ILocalizedGame::CollectGems() const {
    return Pick({"COLLECT GEMS", "СОБЕРИТЕ КРИСТАЛЛЫ", "RECOGE GEMAS", "SAMMLE JUWELEN", "RAMASSEZ DES GEMMES",
                 "RACCOGLI GEMME", "COLETE GEMAS", "收集宝石", "宝石を集める", "보석 모으기", "เก็บอัญมณี"});
}

std::string ILocalizedGame::CompleteAllMissions() const {
    return Pick({"COMPLETE ALL MISSIONS", "ВЫПОЛНИТЕ ВСЕ ЗАДАНИЯ", "COMPLETA TODAS LAS MISIONES",
                 "ERFÜLLE ALLE MISSIONEN", "FINISSEZ TOUTES LES MISSIONS", "COMPLETA TUTTE LE MISSIONI",
                 "CUMPRA TODAS AS MISSÕES", "完成所有任务", "全ミッションをクリア", "모든 미션 완료하기",
                 "ทำภารกิจให้ครบ"});
}

// Spanish and French tell the player to plant the sword or the blade and leave the platform out,
// so a change to the English need not touch them.
std::string ILocalizedGame::StabPlatfom() const {
    return Pick({"STAB THE PLATFORM", "ПРОНЗИТЕ ПЛАТФОРМУ", "CLAVA LA ESPADA", "STICH IN DIE PLATTFORM",
                 "PLANTEZ LA LAME", "INFILZA LA PIATTAFORMA", "CRAVE NA PLATAFORMA", "刺中平台", "足場に突き刺す",
                 "발판에 칼 꽂기", "ปักดาบลงพื้น"});
}

// Not in capitals, like Great, Awesome, Super and Rescued, while the other getters here use
// capitals where the script has them. The Spanish and French forms are feminine, to agree with the
// sword and the blade of StabPlatfom.
std::string ILocalizedGame::Stabbed() const {
    return Pick({"Stabbed", "Вонзили", "Clavada", "Getroffen", "Plantée", "Infilzata", "Cravou", "刺中", "刺さった",
                 "꽂았다", "ปักแล้ว"});
}

std::string ILocalizedGame::Great() const {
    return Pick(
        {"Great", "Отлично", "Genial", "Klasse", "Génial", "Grande", "Ótimo", "真棒", "ナイス", "좋아요", "เยี่ยม"});
}

std::string ILocalizedGame::Awesome() const {
    return Pick({"Awesome", "Потрясающе", "Increíble", "Fantastisch", "Incroyable", "Fantastico", "Incrível",
                 "太厉害了", "すごい", "대단해요", "สุดยอด"});
}

std::string ILocalizedGame::Super() const {
    return Pick({"Super", "Супер", "Súper", "Super", "Super", "Super", "Demais", "超赞", "最高", "최고", "เจ๋ง"});
}

// The Russian, Spanish, French, Italian and Portuguese forms are masculine singular, so they suit
// one hostage and not a group.
std::string ILocalizedGame::Rescued() const {
    return Pick({"Rescued", "Спасён", "Rescatado", "Gerettet", "Sauvé", "Salvato", "Resgatado", "已解救", "救出",
                 "구출 성공", "ช่วยแล้ว"});
}

// The commas inside the quotes belong to the sentence and do not part the entries.
std::string ILocalizedGame::HoldToGrowReleaseToFall() const {
    return Pick({"TAP & HOLD TO GROW, RELEASE TO FALL", "ДЕРЖИТЕ, ЧТОБЫ РАСТИ, ОТПУСТИТЕ, ЧТОБЫ УПАСТЬ",
                 "MANTÉN PARA CRECER, SUELTA PARA CAER", "HALTEN ZUM WACHSEN, LOSLASSEN ZUM FALLEN",
                 "MAINTENEZ POUR GRANDIR, RELÂCHEZ POUR TOMBER", "TIENI PREMUTO PER CRESCERE, LASCIA PER CADERE",
                 "SEGURE PARA CRESCER, SOLTE PARA CAIR", "按住变长，松开倒下", "長押しで伸ばし、離して倒そう",
                 "길게 눌러 늘리고, 손을 떼어 넘어뜨리세요", "กดค้างเพื่อยืด ปล่อยเพื่อล้ม"});
}

// The number of stars is part of the text, as a digit in Japanese and Korean and as a word
// elsewhere, so another goal means a change to each entry.
std::string ILocalizedGame::CompleteLevelFor3stars() const {
    return Pick({"COMPLETE LEVEL WITH THREE STARS", "ПРОЙДИТЕ УРОВЕНЬ НА ТРИ ЗВЕЗДЫ",
                 "SUPERA EL NIVEL CON TRES ESTRELLAS", "SCHAFFE DAS LEVEL MIT DREI STERNEN",
                 "FINISSEZ LE NIVEAU AVEC TROIS ÉTOILES", "SUPERA IL LIVELLO CON TRE STELLE",
                 "CONCLUA O NÍVEL COM TRÊS ESTRELAS", "以三星完成关卡", "星3つでレベルをクリア",
                 "별 3개로 레벨 완료하기", "ผ่านด่านด้วยสามดาว"});
}

// Spanish and Thai have the same word here as in Swords, so the two getters cannot be told apart
// on screen in those languages.
std::string ILocalizedGame::Blades() const {
    return Pick(
        {"BLADES", "КЛИНКИ", "ESPADAS", "KLINGEN", "LAMES", "LAME", "LÂMINAS", "刀剑", "ブレード", "칼날", "ดาบ"});
}

std::string ILocalizedGame::BladeStore() const {
    return Pick({"BLADE STORE", "ЛАВКА КЛИНКОВ", "ARMERÍA", "KLINGENLADEN", "ARMURERIE", "ARMERIA",
                 "LOJA DE LÂMINAS", "刀剑商店", "ブレードショップ", "칼날 상점", "ร้านดาบ"});
}

// Russian, Spanish, German, French and Italian say only "leave", without the store. ScreenRows
// binds this text twice, at labels 119 and 128.
std::string ILocalizedGame::ExitTheStore() const {
    return Pick({"EXIT STORE", "ВЫЙТИ", "SALIR", "VERLASSEN", "SORTIR", "ESCI", "SAIR DA LOJA", "离开商店",
                 "店を出る", "상점 나가기", "ออกจากร้าน"});
}

std::string ILocalizedGame::BestPrize() const {
    return Pick({"BEST PRIZE", "ЛУЧШИЙ ПРИЗ", "MEJOR PREMIO", "HAUPTGEWINN", "GROS LOT", "PRIMO PREMIO",
                 "MELHOR PRÊMIO", "最佳奖励", "目玉賞品", "최고 보상", "รางวัลใหญ่"});
}

// Uses each language's word from Blades, so Spanish asks for a sword. A new word there belongs
// here too.
std::string ILocalizedGame::ChooseYourBlade() const {
    return Pick({"CHOOSE A BLADE", "ВЫБЕРИТЕ КЛИНОК", "ELIGE UNA ESPADA", "WÄHLE EINE KLINGE",
                 "CHOISISSEZ UNE LAME", "SCEGLI UNA LAMA", "ESCOLHA UMA LÂMINA", "选择一把刀剑", "ブレードを選ぼう",
                 "칼날을 고르세요", "เลือกดาบ"});
}

std::string ILocalizedGame::YouPlayedBetterThan() const {
    return Pick({"YOU PLAYED BETTER THAN", "ВЫ СЫГРАЛИ ЛУЧШЕ, ЧЕМ", "JUGASTE MEJOR QUE", "DU WARST BESSER ALS",
                 "VOUS AVEZ FAIT MIEUX QUE", "HAI GIOCATO MEGLIO DI", "VOCÊ JOGOU MELHOR QUE", "你的表现超过了",
                 "あなたが上回ったプレイヤー", "내가 앞지른 플레이어", "คุณเล่นได้ดีกว่า"});
}

std::string ILocalizedGame::Free() const {
    return Pick({"FREE", "ДАРОМ", "GRATIS", "GRATIS", "GRATUIT", "GRATIS", "GRÁTIS", "免费", "無料", "무료", "ฟรี"});
}

std::string ILocalizedGame::Watch() const {
    return Pick(
        {"WATCH", "СМОТРЕТЬ", "VER", "ANSEHEN", "REGARDER", "GUARDA", "ASSISTIR", "观看", "見る", "보기", "ดู"});
}

// The European translations speak of unlocking with ads and leave out the watching. ScreenRows
// writes this text once for each of the fifteen skins.
std::string ILocalizedGame::WatchToUnlock() const {
    return Pick({"WATCH ADS TO UNLOCK", "ОТКРОЙТЕ ЗА РЕКЛАМУ", "DESBLOQUEA CON ANUNCIOS",
                 "MIT WERBUNG FREISCHALTEN", "DÉBLOQUEZ AVEC DES PUBS", "SBLOCCA CON GLI ANNUNCI",
                 "DESBLOQUEIE COM ANÚNCIOS", "观看广告解锁", "広告を見て解放", "광고 보고 잠금 해제",
                 "ดูโฆษณาเพื่อปลดล็อก"});
}

// A name, left as it is in each language. It is still written eleven times, because a shorter list
// would have nothing at the later places.
std::string ILocalizedGame::Quiffo() const {
    return Pick({"QUIFFO", "QUIFFO", "QUIFFO", "QUIFFO", "QUIFFO", "QUIFFO", "QUIFFO", "QUIFFO", "QUIFFO", "QUIFFO",
                 "QUIFFO"});
}

std::string ILocalizedGame::Knight() const {
    return Pick({"KNIGHT", "РЫЦАРЬ", "CABALLERO", "RITTER", "CHEVALIER", "CAVALIERE", "CAVALEIRO", "骑士", "騎士",
                 "기사", "อัศวิน"});
}

std::string ILocalizedGame::Soldier() const {
    return Pick(
        {"SOLDIER", "СОЛДАТ", "SOLDADO", "SOLDAT", "SOLDAT", "SOLDATO", "SOLDADO", "士兵", "兵士", "군인", "ทหาร"});
}

std::string ILocalizedGame::Samurai() const {
    return Pick({"SAMURAI", "САМУРАЙ", "SAMURÁI", "SAMURAI", "SAMOURAÏ", "SAMURAI", "SAMURAI", "武士", "侍",
                 "사무라이", "ซามูไร"});
}

std::string ILocalizedGame::Spy() const {
    return Pick(
        {"SPY", "ШПИОН", "ESPÍA", "SPION", "ESPION", "SPIA", "ESPIÃO", "间谍", "スパイ", "스파이", "สายลับ"});
}

std::string ILocalizedGame::Astronaut() const {
    return Pick({"ASTRONAUT", "КОСМОНАВТ", "ASTRONAUTA", "ASTRONAUT", "ASTRONAUTE", "ASTRONAUTA", "ASTRONAUTA",
                 "宇航员", "宇宙飛行士", "우주 비행사", "นักบินอวกาศ"});
}

// The name says 100, but the prize in the texts is 100,000. The grouping follows the language: a
// comma in English, a point in Spanish, German, Italian and Portuguese, a no-break space in
// Russian and French.
std::string ILocalizedGame::Win100crystall() const {
    // The escape takes just its four hex digits, 00A0, so the three zeros behind it remain digits
    // of the number.
    return Pick({"WIN 100,000 CRYSTALS", "ВЫИГРАЙТЕ 100\u00A0000 КРИСТАЛЛОВ", "GANA 100.000 CRISTALES",
                 "GEWINNE 100.000 KRISTALLE", "GAGNEZ 100\u00A0000 CRISTAUX", "VINCI 100.000 CRISTALLI",
                 "GANHE 100.000 CRISTAIS", "赢取100,000颗水晶", "クリスタル100,000個を獲得",
                 "크리스털 100,000개 획득", "ลุ้นรับ 100,000 คริสตัล"});
}

// The texts speak of a bonus level. ScreenRows puts them on the first label of each of the four
// offers, with Win100crystall two labels further on.
std::string ILocalizedGame::VipLevel() const {
    return Pick({"BONUS LEVEL", "БОНУСНЫЙ УРОВЕНЬ", "NIVEL EXTRA", "BONUSLEVEL", "NIVEAU BONUS", "LIVELLO BONUS",
                 "NÍVEL BÔNUS", "奖励关卡", "ボーナスレベル", "보너스 레벨", "ด่านโบนัส"});
}

std::string ILocalizedGame::MissionComplete() const {
    return Pick({"MISSION COMPLETED", "ЗАДАНИЕ ВЫПОЛНЕНО", "MISIÓN CUMPLIDA", "MISSION ERFÜLLT",
                 "MISSION ACCOMPLIE", "MISSIONE COMPIUTA", "MISSÃO CUMPRIDA", "任务完成", "ミッション達成",
                 "미션 완료", "ภารกิจสำเร็จ"});
}

std::string ILocalizedGame::Superhero() const {
    return Pick({"SUPERHERO", "СУПЕРГЕРОЙ", "SUPERHÉROE", "SUPERHELD", "SUPER-HÉROS", "SUPEREROE", "SUPER-HERÓI",
                 "超级英雄", "スーパーヒーロー", "슈퍼히어로", "ซูเปอร์ฮีโร่"});
}

std::string ILocalizedGame::Vampire() const {
    return Pick({"VAMPIRE", "ВАМПИР", "VAMPIRO", "VAMPIR", "VAMPIRE", "VAMPIRO", "VAMPIRO", "吸血鬼",
                 "ヴァンパイア", "뱀파이어", "แวมไพร์"});
}

std::string ILocalizedGame::Monk() const {
    return Pick({"MONK", "МОНАХ", "MONJE", "MÖNCH", "MOINE", "MONACO", "MONGE", "武僧", "僧侶", "수도승", "นักพรต"});
}

std::string ILocalizedGame::Druid() const {
    return Pick({"DRUID", "ДРУИД", "DRUIDA", "DRUIDE", "DRUIDE", "DRUIDO", "DRUIDA", "德鲁伊", "ドルイド",
                 "드루이드", "ดรูอิด"});
}

// The Latin letters serve for nine of the languages; Russian and Thai spell out the sound.
std::string ILocalizedGame::Dj() const {
    return Pick({"DJ", "ДИДЖЕЙ", "DJ", "DJ", "DJ", "DJ", "DJ", "DJ", "DJ", "DJ", "ดีเจ"});
}

std::string ILocalizedGame::MetalMan() const {
    return Pick({"METALMAN", "МЕТАЛЛМЕН", "HOMBRE METAL", "METALLMANN", "HOMME-MÉTAL", "UOMO METALLO",
                 "HOMEM-METAL", "金属人", "メタルマン", "메탈맨", "มนุษย์โลหะ"});
}

std::string ILocalizedGame::WingsMan() const {
    return Pick({"WINGSMAN", "КРЫЛАТЫЙ", "HOMBRE ALADO", "FLÜGELMANN", "HOMME AILÉ", "UOMO ALATO", "HOMEM ALADO",
                 "飞翼人", "ウイングマン", "윙맨", "มนุษย์ปีก"});
}

std::string ILocalizedGame::Pirate() const {
    return Pick(
        {"PIRATE", "ПИРАТ", "PIRATA", "PIRAT", "PIRATE", "PIRATA", "PIRATA", "海盗", "海賊", "해적", "โจรสลัด"});
}

// Skins are numbered by the list in ScreenRows and not by the order of the getters here. This one
// is last there, at label 236.
std::string ILocalizedGame::Policeman() const {
    return Pick({"POLICEMAN", "ПОЛИЦЕЙСКИЙ", "POLICÍA", "POLIZIST", "POLICIER", "POLIZIOTTO", "POLICIAL", "警察",
                 "警察官", "경찰관", "ตำรวจ"});
}

// Spanish, German, French, Italian and Portuguese say "renew" rather than "reset". The text goes
// to label 54, among those of the daily missions.
std::string ILocalizedGame::Reset() const {
    return Pick({"RESET", "СБРОСИТЬ", "RENOVAR", "ERNEUERN", "RENOUVELER", "RINNOVA", "RENOVAR", "重置", "リセット",
                 "초기화", "รีเซ็ต"});
}

}  // namespace bv
