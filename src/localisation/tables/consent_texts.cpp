// Privacy and consent, each in the order of `TextLanguage`.

#include "localisation/tables/text_tables.h"

namespace bv {

// The eleven strings are told apart by place: English, Russian, Spanish, German, French, Italian,
// Portuguese, Chinese, Japanese, Korean, Thai. The other getters keep this order, so a new
// language needs an entry at the same place in each of them.
std::string ILocalizedUI::GDPR_1() const {
    // Two literals without a comma between them join into one string. A comma lost after the
    // Russian text would glue the Spanish to it and move each later language up by one place.
    return Pick(
        {"We use data about how you play to improve the game and to show ads.",
         "Мы используем данные о вашей игре, чтобы улучшать её и показывать рекламу.",
         "Usamos datos sobre cómo juegas para mejorar el juego y mostrar anuncios.",
         "Wir nutzen Spieldaten, um das Spiel zu verbessern und Werbung zu zeigen.",
         "Nous utilisons vos données de jeu pour l'améliorer et afficher des publicités.",
         "Usiamo i dati su come giochi per migliorare il gioco e mostrare annunci.",
         "Usamos dados sobre como você joga para melhorar o jogo e exibir anúncios.",
         "我们使用游戏数据来改进游戏并展示广告。", "ゲームの改善と広告の表示のためにプレイデータを使用します。",
         "게임 개선과 광고 표시를 위해 플레이 데이터를 사용합니다.", "เราใช้ข้อมูลการเล่นเพื่อปรับปรุงเกมและแสดงโฆษณา"});
}

// The age is part of the sentence in each language, so another limit has to be written eleven
// times here and again in AcceptTerms.
std::string ILocalizedUI::GDPR_2() const {
    // The French no-break space keeps the number and its unit on one line. Its escape takes
    // exactly four hex digits, so the a of "ans", a hex digit itself, stays a letter.
    return Pick({"I am over 16 and I agree.", "Мне больше 16 лет, и я даю согласие.",
                 "Tengo más de 16 años y acepto.", "Ich bin über 16 und stimme zu.",
                 "J'ai plus de 16\u00A0ans et j'accepte.", "Ho più di 16 anni e accetto.",
                 "Tenho mais de 16 anos e concordo.", "我已年满16岁并同意。", "16歳以上であり、同意します。",
                 "16세 이상이며 동의합니다.", "ฉันมีอายุเกิน 16 ปีและยินยอม"});
}

// Sentence case, unlike the capitals of PrivacyNotice, whose label comes right after this one in
// ScreenRows.
std::string ILocalizedUI::DataProtection() const {
    return Pick({"Data protection", "Защита данных", "Protección de datos", "Datenschutz", "Protection des données",
                 "Protezione dei dati", "Proteção de dados", "数据保护", "データ保護", "데이터 보호",
                 "การคุ้มครองข้อมูล"});
}

// TextBinder puts this into the first rich label of a canvas, hence the markup. A translation has
// to keep the link inside the colour, close the link first, and use the same id_1 as the others.
// The link need not come last: the German sentence runs on after it.
std::string ILocalizedUI::AcceptTerms() const {
    // Here the literals without commas are meant to join. Inner pieces of the European texts end
    // in a space, or two words would be welded, while Chinese and Japanese can be cut in
    // mid-sentence without one. The Chinese entry has to stay even where GdprTermsLocalization
    // shows the English one instead, since the languages after it are found by counting.
    return Pick(
        {"Your privacy is our concern. We intend to provide transparency and ensure user privacy. Please learn "
         "more about how we process the data that can be obtained about you or your device. By continuing you "
         "confirm that you are over 16 years old and you confirm that you acknowledge and accept our "
         "<#0059FF><link=\"id_1\">Privacy Policy</link></color>",
         "Мы заботимся о конфиденциальности ваших данных и хотим быть прозрачными в этом вопросе. Пожалуйста, "
         "изучите то, как мы обрабатываем данные о вас и вашем устройстве. Нажимая “продолжить”, вы подтверждаете, "
         "что вам больше 16 лет, а также вы подтверждаете, что ознакомились и принимаете нашу "
         "<#0059FF><link=\"id_1\">Политику Безопасности</link></color>",
         "Nos importa tu privacidad. Intentamos ser transparentes y proteger la privacidad de los usuarios. Lee "
         "más sobre cómo procesamos los datos que se pueden recopilar sobre ti o tu dispositivo. Al continuar "
         "confirmas que eres mayor de 16 años y que reconoces y aceptas nuestra <#0059FF><link=\"id_1\">Política "
         "de privacidad</link></color>",
         "Der Schutz Ihre Privatsphäre ist unser größtes Anliegen. Unser Ziel ist es, Transparenz zu schaffen und "
         "die Privatsphäre der Benutzer zu gewährleisten. Informieren Sie sich bitte, wie wir die Daten "
         "verarbeiten, die über Sie oder Ihr Gerät erhalten werden können. Indem Sie fortfahren, bestätigen Sie, "
         "dass Sie über 16 Jahre alt sind, und dass Sie die Bedingungen unserer "
         "<#0059FF><link=\"id_1\">Datenschutzrichtlinie</link></color> anerkennen und sich mit Ihnen einverstanden "
         "erklären.",
         "Le respect de votre vie privée est important pour nous. Nous ous efforçons de faire preuve de "
         "transparence et d'assurer la confidentialité de nos utilisateurs. Apprenez-en plus sur la façon dont "
         "nous traitons les données que nous obtenons sur vous ou votre appareil. En continuant, vous confirmez "
         "être agé(e) d'au moins 16\u00A0ans et confirmez que vous acceptez notre "
         "<#0059FF><link=\"id_1\">Politique de confidentialité</link></color>",
         "Abbiamo a cuore la tua privacy. Intendiamo offrire la massima trasparenza e assicurare la riservatezza "
         "degli utenti. Scopri di più su come elaboriamo le informazioni che possono essere ottenute su di te o "
         "sul tuo dispositivo. Continuando, confermi di avere almeno 16 anni e che riconosci e accetti la nostra "
         "<#0059FF><link=\"id_1\">Informativa sulla privacy</link></color>",
         "Sua privacidade é importante para nós. Procuramos ser transparentes e garantir a privacidade de nossos "
         "usuários. Saiba mais sobre como processamos os dados que podem ser obtidos sobre você ou seu "
         "dispositivo. Ao continuar, você confirma que tem mais de 16 anos e que aceita a nossa "
         "<#0059FF><link=\"id_1\">Política de Privacidade</link></color>",
         "您的隐私是我们所关心的。我们按照规定保护用户隐私，提供透明的游戏服务。欢迎了解更多关于我们如何处理在您设"
         "备数据的相关流程。请确保您已年满16岁，并确认您承认并接受我们的 "
         "<#0059FF><link=\"id_1\">隐私政策</link></color>",
         "お客様のプライバシーは当社にとって重要です。当社は、透明性を提供して、ユーザーのプライバシーを確保する所"
         "存です。あなたやあなたのデバイスについて取得可能なデータの処理に関する詳細をお読みください。続行すること"
         "により、あなたはご自分の年齢が16歳以上であることを確認し、また当社の<#0059FF><link=\"id_1\">"
         "プライバシーポリシー</link></color>を認め、承認することを確認します。",
         "당사는 사용자의 개인 정보를 중요하게 생각합니다. 당사는 투명성을 제공하고 사용자의 개인 정보를 "
         "보장하려고 합니다. 당사가 귀하 또는 귀하의 기기에 대해 얻을 수 있는 데이터를 처리하는 방법에 대해 자세히 "
         "알아보세요. 계속 진행하는 것은 귀하가 16세 이상이며 당사의 <#0059FF><link=\"id_1\">개인 정보 보호 "
         "정책</link></color>에 동의함을 확인하는 것입니다.",
         "เราใส่ใจเรื่องความเป็นส่วนตัวของคุณเสมอ โดยเราตั้งใจที่จะดำเนินการอย่างโปร่งใส "
         "และหมั่นตรวจสอบเรื่องความเป็นส่วนตัวของผู้ใช้อยู่เสมอ "
         "กรุณาศึกษาเพิ่มเติมเกี่ยวกับวิธีการประมวลผลข้อมูลที่เราได้รับเกี่ยวกับคุณหรืออุปกรณ์ของคุณ "
         "โดยการที่คุณเลือกดำเนินการต่อถือเป็นการยืนยันว่าคุณมีอายุเกิน 16 ปีบริบูรณ์ และคุณได้ยืนยันว่าคุณรับรู้และยอมรับใน "
         "<#0059FF><link=\"id_1\">นโยบายความเป็นส่วนตัวของเรา</link></color>"});
}

// The capitals are typed into the strings. Most European entries are infinitives, but the Italian
// is an imperative.
std::string ILocalizedUI::Accept() const {
    return Pick({"ACCEPT", "ПРИНЯТЬ", "ACEPTAR", "AKZEPTIEREN", "ACCEPTER", "ACCETTA", "ACEITAR", "接受",
                 "同意する", "동의", "ยอมรับ"});
}

// Russian and French say only "confidentiality", with no word for notice. Two canvases bind this
// text, at label 1 while loading and at label 266 on the screens, so a longer wording has to fit
// both.
std::string ILocalizedUI::PrivacyNotice() const {
    return Pick({"PRIVACY NOTICE", "КОНФИДЕНЦИАЛЬНОСТЬ", "AVISO DE PRIVACIDAD", "DATENSCHUTZHINWEIS",
                 "CONFIDENTIALITÉ", "AVVISO SULLA PRIVACY", "AVISO DE PRIVACIDADE", "隐私声明", "プライバシー通知",
                 "개인정보 안내", "ประกาศความเป็นส่วนตัว"});
}

// The policy is also named inside the link of AcceptTerms. German, Italian and Japanese, for
// example, use the same words there apart from capitals, so a new name belongs in both.
std::string ILocalizedUI::PrivacyPolicy() const {
    return Pick({"PRIVACY POLICY", "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ", "POLÍTICA DE PRIVACIDAD", "DATENSCHUTZRICHTLINIE",
                 "POLITIQUE DE CONFIDENTIALITÉ", "INFORMATIVA SULLA PRIVACY", "POLÍTICA DE PRIVACIDADE", "隐私政策",
                 "プライバシーポリシー", "개인정보 처리방침", "นโยบายความเป็นส่วนตัว"});
}

// A title only; the link in AcceptTerms leads to the privacy policy and not to these terms.
std::string ILocalizedUI::Terms() const {
    return Pick({"TERMS OF SERVICE", "УСЛОВИЯ ИСПОЛЬЗОВАНИЯ", "TÉRMINOS DEL SERVICIO", "NUTZUNGSBEDINGUNGEN",
                 "CONDITIONS D'UTILISATION", "TERMINI DI SERVIZIO", "TERMOS DE SERVIÇO", "服务条款", "利用規約",
                 "서비스 약관", "ข้อกำหนดการใช้บริการ"});
}

}  // namespace bv
