// Buttons, titles and prompts, each in the order of `TextLanguage`.

#include "localisation/tables/text_tables.h"

namespace bv {

// A code word, not a translation: index 7, `TextLanguage::Chinese`, holds "Default" and the other
// ten hold "Custom". Keep the spelling as it is, and keep the entry in that place.
std::string ILocalizedUI::Fonts() const {
    // The braces build a `Translations` at compile time, which checks that there are eleven
    // literals and that none is empty. It can't check their order: two swapped entries compile and
    // show the wrong language.
    return Pick({"Custom", "Custom", "Custom", "Custom", "Custom", "Custom", "Custom", "Default", "Custom",
                 "Custom", "Custom"});
}

// `Pick` asks the table for its `Language()` and copies out the entry at that index: a
// `RussianL10N` has `TextLanguage::Russian`, which is 1, and so returns "ЗАГРУЗКА".
std::string ILocalizedUI::Loading() const {
    return Pick({"LOADING", "ЗАГРУЗКА", "CARGANDO", "LÄDT", "CHARGEMENT", "CARICAMENTO", "CARREGANDO", "加载中",
                 "ロード中", "로딩 중", "กำลังโหลด"});
}

// The getter is declared through its key in `BV_INTERFACE_TEXTS`, so a renamed one has to change
// there too. The word comes without a number or a placeholder for one.
std::string ILocalizedUI::Level() const {
    return Pick(
        {"LEVEL", "УРОВЕНЬ", "NIVEL", "LEVEL", "NIVEAU", "LIVELLO", "NÍVEL", "关卡", "レベル", "레벨", "ด่าน"});
}

std::string ILocalizedUI::Score() const {
    return Pick(
        {"SCORE", "СЧЁТ", "PUNTOS", "PUNKTE", "SCORE", "PUNTI", "PONTOS", "得分", "スコア", "점수", "คะแนน"});
}

std::string ILocalizedUI::Skip() const {
    // A comma lost between two literals would join them, as in "SKIPПРОПУСТИТЬ", and leave ten;
    // the count check in `Translations` would then stop the build.
    return Pick({"SKIP", "ПРОПУСТИТЬ", "SALTAR", "AUSLASSEN", "PASSER", "SALTA", "PULAR", "跳过", "スキップ",
                 "건너뛰기", "ข้าม"});
}

std::string ILocalizedUI::Settings() const {
    return Pick({"SETTINGS", "НАСТРОЙКИ", "AJUSTES", "OPTIONEN", "RÉGLAGES", "OPZIONI", "AJUSTES", "设置", "設定",
                 "설정", "ตั้งค่า"});
}

std::string ILocalizedUI::Sound() const {
    return Pick({"SOUND", "ЗВУК", "SONIDO", "TON", "SON", "AUDIO", "SOM", "声音", "サウンド", "소리", "เสียง"});
}

// English, German and French all read "VIBRATION", yet each needs its own entry, since the
// position is what selects the language.
std::string ILocalizedUI::Vibration() const {
    return Pick({"VIBRATION", "ВИБРАЦИЯ", "VIBRACIÓN", "VIBRATION", "VIBRATION", "VIBRAZIONE", "VIBRAÇÃO", "振动",
                 "振動", "진동", "การสั่น"});
}

std::string ILocalizedUI::Get() const {
    return Pick(
        {"GET", "ВЗЯТЬ", "OBTENER", "HOLEN", "OBTENIR", "OTTIENI", "OBTER", "获得", "ゲット", "받기", "รับ"});
}

// German has "WEITER" both here and in `Continue()`, so a shown text can't tell which button it
// belongs to.
std::string ILocalizedUI::Next() const {
    return Pick(
        {"NEXT", "ДАЛЕЕ", "SIGUIENTE", "WEITER", "SUIVANT", "AVANTI", "PRÓXIMO", "下一步", "次へ", "다음", "ถัดไป"});
}

std::string ILocalizedUI::Complete() const {
    return Pick({"COMPLETE", "ГОТОВО", "COMPLETADO", "GESCHAFFT", "TERMINÉ", "COMPLETATO", "CONCLUÍDO", "完成",
                 "完了", "완료", "สำเร็จ"});
}

std::string ILocalizedUI::ComingSoon() const {
    return Pick({"Coming soon", "Скоро", "Próximamente", "Demnächst", "Bientôt", "In arrivo", "Em breve",
                 "敬请期待", "近日公開", "출시 예정", "เร็ว ๆ นี้"});
}

// Some entries, such as French "PLUS TARD" and Japanese "あとで", say "later", so this suits a choice
// that may be offered again; `NoThanks()` is the plain refusal.
std::string ILocalizedUI::NotNow() const {
    return Pick({"NOT NOW", "НЕ СЕЙЧАС", "AHORA NO", "NICHT JETZT", "PLUS TARD", "NON ORA", "AGORA NÃO", "以后再说",
                 "あとで", "나중에", "ไว้ทีหลัง"});
}

std::string ILocalizedUI::RateUs() const {
    return Pick({"RATE US", "ОЦЕНИТЬ", "VALÓRANOS", "BEWERTEN", "NOTEZ-NOUS", "VALUTACI", "AVALIAR", "去评分",
                 "評価する", "평가하기", "ให้คะแนน"});
}

// Russian and French address the player formally ("ХОТИТЕ", "VOULEZ-VOUS"), Spanish and German
// informally ("QUIERES", "WILLST DU"). `LoveThisGameQ()` and `YourReward()` do the same, so a
// changed text should keep to it.
std::string ILocalizedUI::WantToExitQ() const {
    return Pick({"DO YOU WANT TO EXIT?", "ХОТИТЕ ВЫЙТИ?", "¿QUIERES SALIR?", "WILLST DU AUFHÖREN?",
                 "VOULEZ-VOUS QUITTER\u00A0?", "VUOI USCIRE?", "QUER SAIR?", "要退出吗？", "終了しますか？",
                 "나가시겠어요?", "ต้องการออกไหม?"});
}

std::string ILocalizedUI::LevelCompleted() const {
    return Pick({"LEVEL COMPLETED", "УРОВЕНЬ ПРОЙДЕН", "NIVEL SUPERADO", "LEVEL GESCHAFFT", "NIVEAU RÉUSSI",
                 "LIVELLO SUPERATO", "NÍVEL CONCLUÍDO", "闯关成功", "レベルクリア", "레벨 완료", "ผ่านด่านแล้ว"});
}

std::string ILocalizedUI::LevelFailed() const {
    return Pick({"LEVEL FAILED", "УРОВЕНЬ ПРОВАЛЕН", "NIVEL FALLIDO", "NICHT GESCHAFFT", "NIVEAU RATÉ",
                 "LIVELLO FALLITO", "NÍVEL PERDIDO", "闯关失败", "クリア失敗", "레벨 실패", "ไม่ผ่านด่าน"});
}

// Lengths differ widely: Russian has 25 characters where English has 15 and Chinese 4, so a label
// that just fits the English text is too narrow.
std::string ILocalizedUI::TapToContinue() const {
    return Pick({"TAP TO CONTINUE", "НАЖМИТЕ, ЧТОБЫ ПРОДОЛЖИТЬ", "TOCA PARA SEGUIR", "TIPPE ZUM FORTFAHREN",
                 "TOUCHEZ POUR CONTINUER", "TOCCA PER CONTINUARE", "TOQUE PARA CONTINUAR", "点击继续",
                 "タップして続ける", "탭하여 계속", "แตะเพื่อไปต่อ"});
}

std::string ILocalizedUI::Shop() const {
    return Pick(
        {"SHOP", "МАГАЗИН", "TIENDA", "SHOP", "BOUTIQUE", "NEGOZIO", "LOJA", "商店", "ショップ", "상점", "ร้านค้า"});
}

// The `\n` between question and request is part of the text. Chinese has none and comes as a
// single line, so a layout can't count on two.
std::string ILocalizedUI::LoveThisGameQ() const {
    return Pick({"DO YOU LOVE OUR GAME?\n Please rate us!",
                 "ВАМ НРАВИТСЯ НАША ИГРА?\n Пожалуйста, поставьте нам оценку!",
                 "¿TE GUSTA EL JUEGO?\n ¡Danos tu puntuación!", "GEFÄLLT DIR UNSER SPIEL?\n Bitte bewerte uns!",
                 "VOUS AIMEZ NOTRE JEU\u00A0?\n Donnez-nous une note\u00A0!",
                 "TI PIACE IL NOSTRO GIOCO?\nScrivi una recensione!", "GOSTA DO NOSSO JOGO?\n Avalie-nos!",
                 "喜欢我们的游戏吗？给个评分吧！", "ゲームは気に入りましたか？\nよかったら評価をお願いします",
                 "게임이 마음에 드세요?\n 저희를 평가해주세요!", "หากคุณสนุกกับเกมของเรา\n แวะไปให้คะแนนกันหน่อย"});
}

std::string ILocalizedUI::MoreInformation() const {
    return Pick({"MORE INFO", "ПОДРОБНЕЕ", "MÁS INFO", "MEHR INFOS", "PLUS D'INFOS", "ALTRE INFO", "SAIBA MAIS",
                 "更多信息", "詳細", "자세히", "ข้อมูลเพิ่มเติม"});
}

std::string ILocalizedUI::Yes() const {
    return Pick({"YES", "ДА", "SÍ", "JA", "OUI", "SÌ", "SIM", "是", "はい", "예", "ใช่"});
}

// English, Spanish and Italian all read "NO", so tell the answer by the button pressed, not by its
// text.
std::string ILocalizedUI::No() const {
    return Pick({"NO", "НЕТ", "NO", "NEIN", "NON", "NO", "NÃO", "否", "いいえ", "아니요", "ไม่"});
}

// Worded apart from `Restart()`, since adding a mark to that wouldn't do: Russian asks "НАЧАТЬ
// ЗАНОВО?" where the button says "ЗАНОВО", and Spanish also needs an opening "¿".
std::string ILocalizedUI::RestartQ() const {
    return Pick({"RESTART?", "НАЧАТЬ ЗАНОВО?", "¿REINICIAR?", "NEU STARTEN?", "RECOMMENCER\u00A0?", "RICOMINCIARE?",
                 "REINICIAR?", "重新开始？", "やり直しますか？", "다시 시작할까요?", "เริ่มใหม่ไหม?"});
}

std::string ILocalizedUI::NoThanks() const {
    return Pick({"NO THANKS", "НЕТ, СПАСИБО", "NO, GRACIAS", "NEIN DANKE", "NON MERCI", "NO, GRAZIE",
                 "NÃO, OBRIGADO", "不，谢谢", "いいえ、結構です", "괜찮아요", "ไม่ ขอบคุณ"});
}

std::string ILocalizedUI::Pause() const {
    return Pick({"PAUSE", "ПАУЗА", "PAUSA", "PAUSE", "PAUSE", "PAUSA", "PAUSA", "暂停", "一時停止", "일시 정지",
                 "หยุดชั่วคราว"});
}

std::string ILocalizedUI::MainMenu() const {
    return Pick({"MAIN MENU", "ГЛАВНОЕ МЕНЮ", "MENÚ PRINCIPAL", "HAUPTMENÜ", "MENU PRINCIPAL", "MENU PRINCIPALE",
                 "MENU PRINCIPAL", "主菜单", "メインメニュー", "메인 메뉴", "เมนูหลัก"});
}

std::string ILocalizedUI::Play() const {
    return Pick(
        {"PLAY", "ИГРАТЬ", "JUGAR", "SPIELEN", "JOUER", "GIOCA", "JOGAR", "开始", "プレイ", "플레이", "เล่น"});
}

// Whole sentences with their own punctuation, so a caller adds none: Spanish opens with "¡",
// French has a no-break space before its mark, and Chinese and Japanese use the full-width "！".
std::string ILocalizedUI::ThanksForInstalling() const {
    return Pick({"Thanks for installing!", "Спасибо за установку!", "¡Gracias por instalar el juego!",
                 "Danke fürs Installieren!", "Merci d'avoir installé le jeu\u00A0!",
                 "Grazie per aver installato il gioco!", "Obrigado por instalar!", "感谢安装！",
                 "インストールありがとうございます！", "설치해 주셔서 감사합니다!", "ขอบคุณที่ติดตั้ง!"});
}

std::string ILocalizedUI::Welcome() const {
    return Pick({"WELCOME", "ДОБРО ПОЖАЛОВАТЬ", "BIENVENIDO", "WILLKOMMEN", "BIENVENUE", "BENVENUTO", "BEM-VINDO",
                 "欢迎", "ようこそ", "환영합니다", "ยินดีต้อนรับ"});
}

std::string ILocalizedUI::ChestRoom() const {
    return Pick({"CHEST ROOM", "СОКРОВИЩНИЦА", "SALA DE COFRES", "SCHATZKAMMER", "SALLE DES COFFRES",
                 "SALA DEI FORZIERI", "SALA DOS BAÚS", "宝箱房间", "宝箱の部屋", "보물 상자 방", "ห้องหีบสมบัติ"});
}

std::string ILocalizedUI::SpecialPrize() const {
    return Pick({"SPECIAL PRIZE", "ОСОБЫЙ ПРИЗ", "PREMIO ESPECIAL", "EXTRAGEWINN", "PRIX SPÉCIAL",
                 "PREMIO SPECIALE", "PRÊMIO ESPECIAL", "特别奖励", "特別賞", "특별 보상", "รางวัลพิเศษ"});
}

// The amount is written into all eleven entries, so a reward other than 3 means editing each of
// them. It can't be joined from `Get()` and a number: German, Japanese and Korean put "+3" first,
// and Spanish changes the verb from "OBTENER" to "OBTÉN".
std::string ILocalizedUI::GetThreeKey() const {
    return Pick({"GET +3", "ВЗЯТЬ +3", "OBTÉN +3", "+3 HOLEN", "OBTENIR +3", "OTTIENI +3", "GANHE +3", "获得 +3",
                 "+3 ゲット", "+3 받기", "รับ +3"});
}

std::string ILocalizedUI::UnlockRandom() const {
    return Pick({"UNLOCK RANDOM", "ОТКРЫТЬ НАУГАД", "ABRIR AL AZAR", "ZUFALLSKAUF", "ACHAT SURPRISE",
                 "SBLOCCA A CASO", "ITEM ALEATÓRIO", "随机解锁", "ランダム解放", "랜덤 해제", "สุ่มปลดล็อก"});
}

// Nine entries break into two lines with `\n`; Russian and Chinese stay on one, so the label must
// look right with either.
std::string ILocalizedUI::FreeGift() const {
    return Pick({"FREE\nGIFT", "ПОДАРОК", "REGALO\nGRATIS", "GRATIS\nGESCHENK", "CADEAU\nGRATUIT", "REGALO\nGRATIS",
                 "PRESENTE\nGRÁTIS", "免费礼物", "無料\nギフト", "무료\n선물", "ฟรี\nของขวัญ"});
}

std::string ILocalizedUI::Open() const {
    return Pick({"OPEN", "ОТКРЫТЬ", "ABRIR", "ÖFFNEN", "OUVRIR", "APRI", "ABRIR", "打开", "開ける", "열기", "เปิด"});
}

std::string ILocalizedUI::PickUp() const {
    return Pick({"PICK UP", "ЗАБРАТЬ", "RECOGER", "NEHMEN", "PRENDRE", "PRENDI", "PEGAR", "收下", "受け取る",
                 "가져가기", "เก็บ"});
}

std::string ILocalizedUI::Continue() const {
    return Pick({"CONTINUE", "ПРОДОЛЖИТЬ", "CONTINUAR", "WEITER", "CONTINUER", "CONTINUA", "CONTINUAR", "继续",
                 "続ける", "계속", "ไปต่อ"});
}

// The entries say just "missions", without "daily", unlike the sentence in
// `CompleteDailyMissionsToGetItems()`.
std::string ILocalizedUI::DailyMissions() const {
    return Pick({"MISSIONS", "ЗАДАНИЯ", "MISIONES", "MISSIONEN", "MISSIONS", "MISSIONI", "MISSÕES", "任务",
                 "ミッション", "미션", "ภารกิจ"});
}

// No entry holds a `\n`, so where the sentence wraps is left to whatever draws it.
std::string ILocalizedUI::CompleteDailyMissionsToGetItems() const {
    return Pick(
        {"COMPLETE DAILY MISSIONS TO GET THESE ITEMS", "ВЫПОЛНЯЙТЕ ЗАДАНИЯ ДНЯ, ЧТОБЫ ПОЛУЧИТЬ ЭТИ ВЕЩИ",
         "COMPLETA MISIONES DIARIAS PARA GANAR ESTOS OBJETOS", "ERFÜLLE TAGESMISSIONEN FÜR DIESE GEGENSTÄNDE",
         "FINISSEZ LES MISSIONS DU JOUR POUR GAGNER CES OBJETS",
         "COMPLETA LE MISSIONI DEL GIORNO PER QUESTI OGGETTI", "CUMPRA MISSÕES DIÁRIAS PARA GANHAR ESTES ITENS",
         "完成每日任务即可获得这些物品", "デイリーミッションをクリアしてアイテムをゲット",
         "일일 미션을 완료하고 아이템을 받으세요", "ทำภารกิจประจำวันเพื่อรับไอเทมเหล่านี้"});
}

std::string ILocalizedUI::DailyBonus() const {
    return Pick({"DAILY BONUS", "БОНУС ДНЯ", "BONO DIARIO", "TAGESBONUS", "BONUS DU JOUR", "BONUS DEL GIORNO",
                 "BÔNUS DIÁRIO", "每日奖励", "デイリーボーナス", "일일 보너스", "โบนัสประจำวัน"});
}

std::string ILocalizedUI::Day() const {
    return Pick({"DAY", "ДЕНЬ", "DÍA", "TAG", "JOUR", "GIORNO", "DIA", "第天", "日", "일", "วัน"});
}

std::string ILocalizedUI::YourReward() const {
    return Pick({"YOUR REWARD", "ВАША НАГРАДА", "TU PREMIO", "DEINE BELOHNUNG", "VOTRE RÉCOMPENSE", "IL TUO PREMIO",
                 "SEU PRÊMIO", "你的奖励", "あなたの報酬", "나의 보상", "รางวัลของคุณ"});
}

std::string ILocalizedUI::Claim() const {
    return Pick({"CLAIM", "ЗАБРАТЬ", "RECLAMAR", "ABHOLEN", "RÉCUPÉRER", "RITIRA", "RESGATAR", "领取", "受け取る",
                 "받기", "รับรางวัล"});
}

std::string ILocalizedUI::SomethingWrong() const {
    return Pick({"SOMETHING WENT WRONG! PLEASE TRY AGAIN", "ЧТО-ТО ПОШЛО НЕ ТАК! ПОПРОБУЙТЕ ЕЩЁ РАЗ",
                 "¡ALGO SALIÓ MAL! INTÉNTALO DE NUEVO", "ETWAS GING SCHIEF! BITTE VERSUCH ES NOCH MAL",
                 "UNE ERREUR EST SURVENUE. VEUILLEZ RÉESSAYER", "QUALCOSA È ANDATO STORTO! RIPROVA",
                 "ALGO DEU ERRADO! TENTE DE NOVO", "出错了！请重试", "エラーが発生しました。もう一度お試しください",
                 "문제가 발생했습니다! 다시 시도해 주세요", "เกิดข้อผิดพลาด! โปรดลองอีกครั้ง"});
}

// French says "JOUER", the same verb as in `Play()`, so rewording one calls for a look at the
// other.
std::string ILocalizedUI::TapToStart() const {
    return Pick({"TAP TO START", "НАЖМИТЕ, ЧТОБЫ НАЧАТЬ", "TOCA PARA EMPEZAR", "TIPPE ZUM STARTEN",
                 "TOUCHEZ POUR JOUER", "TOCCA PER INIZIARE", "TOQUE PARA COMEÇAR", "点击开始", "タップしてスタート",
                 "탭하여 시작", "แตะเพื่อเริ่ม"});
}

std::string ILocalizedUI::Restart() const {
    return Pick({"RESTART", "ЗАНОВО", "REINICIAR", "NEUSTART", "RECOMMENCER", "RICOMINCIA", "REINICIAR", "重新开始",
                 "やり直す", "다시 시작", "เริ่มใหม่"});
}

}  // namespace bv
