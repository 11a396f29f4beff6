<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <extracomment>The letter after &quot;&amp;&quot; is the button&apos;s access key.</extracomment>
        <translation>&amp;ठीक है</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;रद्द करें</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;बंद करें</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language that reads from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key.</extracomment>
        <translation>&amp;पूर्ववत करें</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;फिर से करें</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;काटें</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;कॉपी करें</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;चिपकाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सब चुनें</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Please Wait. Loading Game Info...</source>
        <extracomment>The line along the window&apos;s bottom while the feed loads.</extracomment>
        <translation>कृपया प्रतीक्षा करें। मैचों की जानकारी लोड हो रही है...</translation>
    </message>
    <message>
        <source>Done. </source>
        <extracomment>The line along the window&apos;s bottom after the feed was read; the space after it is kept.</extracomment>
        <translation>पूरा हुआ। </translation>
    </message>
    <message>
        <source>Live scores unavailable. Retrying every %1 seconds.</source>
        <extracomment>%1 is the refresh period in seconds.</extracomment>
        <translation>लाइव स्कोर उपलब्ध नहीं है। हर %1 सेकंड में फिर कोशिश की जा रही है।</translation>
    </message>
    <message>
        <source>No live-scores feed set. Right-click here and choose Feed Address.</source>
        <extracomment>&quot;Feed Address&quot; is the name of the window menu&apos;s entry.</extracomment>
        <translation>कोई लाइव स्कोर फ़ीड सेट नहीं है। यहाँ राइट-क्लिक करके फ़ीड का पता चुनें।</translation>
    </message>
    <message>
        <source>The feed address in stumpticker.conf is not a web address.</source>
        <extracomment>stumpticker.conf is the settings file&apos;s name, which stays as it is.</extracomment>
        <translation>stumpticker.conf में दिया फ़ीड का पता वेब पता नहीं है।</translation>
    </message>
    <message>
        <source>The built-in feed address is not a web address.</source>
        <translation>प्रोग्राम में बना फ़ीड का पता वेब पता नहीं है।</translation>
    </message>
    <message>
        <source>Scores from the live feed, refreshed every %1 seconds</source>
        <extracomment>%1 is the refresh period in seconds.</extracomment>
        <translation>लाइव फ़ीड से स्कोर, हर %1 सेकंड में ताज़ा</translation>
    </message>
    <message>
        <source>Today&apos;s Live Matches</source>
        <extracomment>The heading left of the list of matches.</extracomment>
        <translation>आज के लाइव मैच</translation>
    </message>
    <message>
        <source>LIVE SCORE CARD</source>
        <extracomment>The caption over the box with the chosen match&apos;s score, in capitals where the script has them.</extracomment>
        <translation>लाइव स्कोरकार्ड</translation>
    </message>
    <message>
        <source> Your Front Row Seat to Major Cricket Matches Around The Globe</source>
        <extracomment>The line under the title; the space before it is kept.</extracomment>
        <translation> दुनिया भर के बड़े क्रिकेट मैच, सबसे आगे की सीट से</translation>
    </message>
    <message>
        <source>Watch Live Score of a Selected Match</source>
        <extracomment>The hint over the list of matches.</extracomment>
        <translation>चुने गए मैच का लाइव स्कोर देखें</translation>
    </message>
    <message>
        <source>Total Number of Matches available Today</source>
        <extracomment>The hint over the count of matches.</extracomment>
        <translation>आज उपलब्ध मैचों की कुल संख्या</translation>
    </message>
    <message>
        <source>Terminate Stumpticker</source>
        <extracomment>The hint over the close spot in the window&apos;s top corner.</extracomment>
        <translation>स्टम्पटिकर बंद करें</translation>
    </message>
    <message>
        <source>Visit Delvelopers Website</source>
        <extracomment>The hint over the publisher&apos;s logo, which opens the publisher&apos;s site.</extracomment>
        <translation>डेवलपर की वेबसाइट देखें</translation>
    </message>
    <message>
        <source>Publisher&apos;s Logo</source>
        <extracomment>What a screen reader calls the publisher&apos;s logo.</extracomment>
        <translation>प्रकाशक का लोगो</translation>
    </message>
    <message>
        <source>MATCH : </source>
        <extracomment>Before the chosen match&apos;s name, in the box with its score.</extracomment>
        <translation>मैच : </translation>
    </message>
    <message>
        <source>This feed is gone. Right-click here and choose Feed Address.</source>
        <translation>यह फ़ीड अब नहीं है। यहाँ राइट-क्लिक करके फ़ीड का पता चुनें।</translation>
    </message>
    <message>
        <source>Feed Address…</source>
        <translation>फ़ीड का पता…</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>अभी ताज़ा करें</translation>
    </message>
    <message>
        <source>Open Publisher&apos;s Site</source>
        <translation>प्रकाशक की साइट खोलें</translation>
    </message>
    <message>
        <source>About Stumpticker</source>
        <translation>स्टम्पटिकर के बारे में</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The menu entry that ends the program; also what a screen reader calls the close spot in the window&apos;s top corner.</extracomment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Feed Address</source>
        <translation>फ़ीड का पता</translation>
    </message>
    <message>
        <source>Address of the live-scores feed (http, https or feed: link):</source>
        <extracomment>&quot;http&quot;, &quot;https&quot; and &quot;feed:&quot; are written as they are typed.</extracomment>
        <translation>लाइव स्कोर फ़ीड का पता (http, https या feed: लिंक):</translation>
    </message>
    <message>
        <source>Type or paste the feed&apos;s address.</source>
        <translation>फ़ीड का पता लिखें या चिपकाएँ।</translation>
    </message>
    <message>
        <source>Not an http, https or feed: address; the window reads only those.</source>
        <translation>यह http, https या feed: पता नहीं है; विंडो केवल यही पढ़ती है।</translation>
    </message>
    <message>
        <source>none set</source>
        <extracomment>In the About box, where the feed&apos;s address would be.</extracomment>
        <translation>कोई सेट नहीं</translation>
    </message>
    <message>
        <source>Dropped text is not an http, https or feed: address.</source>
        <translation>ड्रॉप किया गया टेक्स्ट http, https या feed: पता नहीं है।</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 पढ़ी नहीं जा सकी: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 लिखी नहीं जा सकी: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>फ़ोल्डर %1 नहीं बनाया जा सका: %2</translation>
    </message>
    <message>
        <source>a setting may not hold a line break</source>
        <translation>किसी सेटिंग में नई पंक्ति नहीं हो सकती</translation>
    </message>
    <message>
        <source>another save is still under way (its lock file %1 is held)</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>सहेजने का एक और काम अभी चल रहा है (उसकी लॉक फ़ाइल %1 पकड़ी हुई है)</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the reason.</extracomment>
        <translation>लॉक फ़ाइल %1 नहीं बनाई जा सकी: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>अनुमति नहीं मिली</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message>
        <source>Follow Teams…</source>
        <translation>टीमें फ़ॉलो करें…</translation>
    </message>
    <message>
        <source>Follow Teams</source>
        <translation>टीमें फ़ॉलो करें</translation>
    </message>
    <message>
        <source>Teams you follow, separated by commas:</source>
        <extracomment>The user types the names as the feed writes them, separated by commas (&quot;,&quot;).</extracomment>
        <translation>आप जिन टीमों को फ़ॉलो करते हैं, अल्पविराम से अलग करके:</translation>
    </message>
    <message>
        <source>For example: India, Mumbai Indians, IND. Until you choose a match, the first match of a team you follow is selected. Empty: none.</source>
        <extracomment>The examples are names as a feed writes them, so they stay in English.</extracomment>
        <translation>उदाहरण: India, Mumbai Indians, IND. जब तक आप कोई मैच नहीं चुनते, आपकी फ़ॉलो की गई टीम का पहला मैच चुना जाता है। खाली: कोई नहीं।</translation>
    </message>
    <message>
        <source>Notify on Score Changes</source>
        <translation>स्कोर बदलने पर सूचना दें</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Notifications switched off.
----------
The ticker strip is not shown.</extracomment>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Every Score Change</source>
        <translation>स्कोर का हर बदलाव</translation>
    </message>
    <message>
        <source>Wickets, Fifties and Results</source>
        <extracomment>A fifty is 50 runs, a half-century.</extracomment>
        <translation>विकेट, अर्धशतक और नतीजे</translation>
    </message>
    <message>
        <source>Results Only</source>
        <translation>केवल नतीजे</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button on a notification that shows the window.</extracomment>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>No D-Bus session bus: desktop notifications are not available.</source>
        <translation>D-Bus सेशन बस नहीं है: डेस्कटॉप सूचनाएँ उपलब्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>Desktop notifications are not available: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>डेस्कटॉप सूचनाएँ उपलब्ध नहीं हैं: %1</translation>
    </message>
    <message>
        <source>Notifications switched for this run only: %1</source>
        <extracomment>%1 is why the choice could not be saved.</extracomment>
        <translation>सूचनाएँ केवल इस बार के लिए बदली गईं: %1</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>विंडो दिखाएँ</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>विंडो छिपाएँ</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <extracomment>The panel is the desktop&apos;s bar that holds status icons.</extracomment>
        <translation>पैनल में दिखाएँ</translation>
    </message>
    <message>
        <source>Keep Above Other Windows</source>
        <translation>दूसरी विंडो के ऊपर रखें</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>लॉगिन पर शुरू करें</translation>
    </message>
    <message>
        <source>On Wayland the compositor keeps windows above others: use its own window menu (“Always on Top” or “Keep Above”).</source>
        <extracomment>The quoted names are those of the compositor&apos;s own window menu entries, which it may say in the user&apos;s language.</extracomment>
        <translation>Wayland पर विंडो को दूसरों के ऊपर कंपोज़िटर रखता है: उसके अपने विंडो मेनू का उपयोग करें (“Always on Top” या “Keep Above”)।</translation>
    </message>
    <message>
        <source>Changed for this run only: %1</source>
        <extracomment>%1 is why the choice could not be saved.</extracomment>
        <translation>केवल इस बार के लिए बदला गया: %1</translation>
    </message>
    <message>
        <source>Start at Login not changed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>लॉगिन पर शुरू करना नहीं बदला: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Matches</source>
        <extracomment>The count of matches beside the list; %n is the number, in digits.</extracomment>
        <translation>
            <numerusform>%n मैच</numerusform>
            <numerusform>%n मैच</numerusform>
        </translation>
    </message>
    <message>
        <source>Stumpticker %1
Live cricket scores from a web feed (RSS, Atom or JSON Feed), read again every %2 seconds.
Released under the MIT License.

Feed address: %3</source>
        <extracomment>The About box. %1 is the version, %2 the refresh period in seconds, %3 the feed&apos;s address. RSS, Atom and JSON Feed are the formats&apos; names and stay as they are.</extracomment>
        <translation>स्टम्पटिकर %1
वेब फ़ीड (RSS, Atom या JSON Feed) से लाइव क्रिकेट स्कोर, जो हर %2 सेकंड में फिर से पढ़े जाते हैं।
MIT लाइसेंस के तहत जारी।

फ़ीड का पता: %3</translation>
    </message>
    <message>
        <source>The address is in use, but it could not be saved for next time:
%1</source>
        <extracomment>%1 is why the address could not be saved.</extracomment>
        <translation>पता इस्तेमाल हो रहा है, पर अगली बार के लिए सहेजा नहीं जा सका:
%1</translation>
    </message>
    <message>
        <source>The teams are followed, but they could not be saved for next time:
%1</source>
        <extracomment>%1 is why the teams could not be saved.</extracomment>
        <translation>टीमें फ़ॉलो की जा रही हैं, पर अगली बार के लिए सहेजी नहीं जा सकीं:
%1</translation>
    </message>
    <message>
        <source>Feed busy: its server asked to wait. Next try at %1.</source>
        <extracomment>%1 is a time of day, as the user&apos;s locale writes it.</extracomment>
        <translation>फ़ीड व्यस्त है: उसके सर्वर ने रुकने को कहा है। अगली कोशिश %1 बजे।</translation>
    </message>
    <message>
        <source>Found the feed %1. Loading...</source>
        <extracomment>A web page named the feed at %1, which is loading now.</extracomment>
        <translation>फ़ीड %1 मिला। लोड हो रहा है...</translation>
    </message>
    <message>
        <source>Done. Reading the feed %1</source>
        <extracomment>%1 is the feed&apos;s address, which a web page named.</extracomment>
        <translation>पूरा हुआ। फ़ीड %1 पढ़ा जा रहा है</translation>
    </message>
    <message>
        <source>Feed: %1, which the page %2 announces.</source>
        <extracomment>In the About box: %1 is the feed&apos;s address, %2 the address of the page that names it.</extracomment>
        <translation>फ़ीड: %1, जिसकी घोषणा पेज %2 करता है।</translation>
    </message>
    <message>
        <source>Not following the feed %1: this https page announces it over plain http.</source>
        <extracomment>%1 is the feed&apos;s address; the page was loaded over https.</extracomment>
        <translation>फ़ीड %1 नहीं खोला जा रहा: यह https पेज उसे असुरक्षित http पर बताता है।</translation>
    </message>
    <message>
        <source>Wicket: %1</source>
        <extracomment>A notification&apos;s summary: %1 is a team&apos;s score as the feed writes it (&quot;India 245/6&quot;).</extracomment>
        <translation>विकेट: %1</translation>
    </message>
    <message>
        <source>%1 up: %2</source>
        <extracomment>A notification&apos;s summary: %1 is a multiple of 50 runs, %2 the team&apos;s score as the feed writes it (&quot;100 up: India 100/2&quot;).</extracomment>
        <translation>%1 रन पूरे: %2</translation>
    </message>
    <message>
        <source>Innings over: %1</source>
        <extracomment>A notification&apos;s summary: %1 is the team&apos;s score as the feed writes it.</extracomment>
        <translation>पारी समाप्त: %1</translation>
    </message>
    <message>
        <source>New innings: %1</source>
        <extracomment>A notification&apos;s summary: %1 is the team&apos;s score as the feed writes it.</extracomment>
        <translation>नई पारी: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>A notification&apos;s summary: %1 is the result as the feed writes it, in its language.</extracomment>
        <translation>नतीजा: %1</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which no settings file is</source>
        <extracomment>Why the settings file was not read: it is too large to be one.</extracomment>
        <translation>1 MiB से बड़ी, इतनी बड़ी कोई सेटिंग फ़ाइल नहीं होती</translation>
    </message>
    <message>
        <source>Settings not read, defaults used: %1</source>
        <extracomment>%1 is why the settings file could not be read.</extracomment>
        <translation>सेटिंग पढ़ी नहीं गईं, डिफ़ॉल्ट इस्तेमाल हुए: %1</translation>
    </message>
    <message>
        <source>%1: changed for this run only</source>
        <extracomment>The progress line&apos;s short form: %1 is why the choice could not be saved.</extracomment>
        <translation>%1: केवल इस बार के लिए बदला गया</translation>
    </message>
    <message>
        <source>%1: Start at Login not changed</source>
        <extracomment>The progress line&apos;s short form: %1 is the reason.</extracomment>
        <translation>%1: लॉगिन पर शुरू करना नहीं बदला</translation>
    </message>
    <message>
        <source>%1: notifications switched for this run only</source>
        <extracomment>The progress line&apos;s short form: %1 is why the choice could not be saved.</extracomment>
        <translation>%1: सूचनाएँ केवल इस बार के लिए बदली गईं</translation>
    </message>
    <message>
        <source>%1: settings not read, defaults used</source>
        <extracomment>The progress line&apos;s short form: %1 is why the settings file could not be read.</extracomment>
        <translation>%1: सेटिंग पढ़ी नहीं गईं, डिफ़ॉल्ट इस्तेमाल हुए</translation>
    </message>
    <message>
        <source>Refresh Every</source>
        <extracomment>The submenu that chooses how often the feeds are read.</extracomment>
        <translation>ताज़ा करने का अंतराल</translation>
    </message>
    <message>
        <source>gone for good (HTTP 410)</source>
        <extracomment>The reason one feed of several gives after its address, when its server said it is gone.</extracomment>
        <translation>हमेशा के लिए हटा दिया गया (HTTP 410)</translation>
    </message>
    <message>
        <source>Feeds…</source>
        <extracomment>The menu entry that opens the list of feeds the window reads.</extracomment>
        <translation>फ़ीड…</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>फ़ीड</translation>
    </message>
    <message>
        <source>&amp;Feeds, listed in this order:</source>
        <extracomment>&quot;&amp;&quot; marks the key that reaches the list with Alt; keep one &quot;&amp;&quot; in the translation.</extracomment>
        <translation>&amp;फ़ीड, इसी क्रम में:</translation>
    </message>
    <message>
        <source>&amp;New or changed address (http, https or feed: link):</source>
        <extracomment>&quot;&amp;&quot; marks the control&apos;s key; &quot;http&quot;, &quot;https&quot; and &quot;feed:&quot; are written as they are typed.</extracomment>
        <translation>&amp;नया या बदला हुआ पता (http, https या feed: लिंक):</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;जोड़ें</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;बदलें</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;हटाएँ</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;ऊपर ले जाएँ</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;नीचे ले जाएँ</translation>
    </message>
    <message>
        <source>This feed is in the list already.</source>
        <translation>यह फ़ीड पहले से सूची में है।</translation>
    </message>
    <message>
        <source>Stumpticker Ticker</source>
        <extracomment>The strip&apos;s window title, which window lists and screen readers show.</extracomment>
        <translation>स्टम्पटिकर टिकर</translation>
    </message>
    <message>
        <source>Ticker Strip</source>
        <extracomment>The submenu that places a line of every match&apos;s score along the screen&apos;s edge.</extracomment>
        <translation>टिकर पट्टी</translation>
    </message>
    <message>
        <source>Top of Screen</source>
        <translation>स्क्रीन में सबसे ऊपर</translation>
    </message>
    <message>
        <source>Bottom of Screen</source>
        <translation>स्क्रीन में सबसे नीचे</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>The strip&apos;s text moves along smoothly.</extracomment>
        <translation>स्क्रॉल</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The strip shows one match at a time, changing every few seconds, without motion.</extracomment>
        <translation>एक-एक करके</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <extracomment>A choice of &quot;Refresh Every&quot;: %1 is a number of seconds (30).</extracomment>
        <translation>%1 सेकंड</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <extracomment>A choice of &quot;Refresh Every&quot;.</extracomment>
        <translation>1 मिनट</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <extracomment>A choice of &quot;Refresh Every&quot;: %1 is a number of minutes (2, 5 or 10).</extracomment>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>its server asked to wait until %1</source>
        <extracomment>Why one feed of several was not read: %1 is a time of day in the user&apos;s own form.</extracomment>
        <translation>उसके सर्वर ने %1 बजे तक रुकने को कहा</translation>
    </message>
    <message>
        <source>%1 of %2 feeds failed: %3</source>
        <extracomment>The progress line: %1 feeds of %2 could not be read; %3 names each and says why.</extracomment>
        <translation>%2 में से %1 फ़ीड पढ़े नहीं जा सके: %3</translation>
    </message>
    <message>
        <source>Already in your feeds: %1</source>
        <extracomment>A dropped or handed-over feed that the list holds already; %1 is its address.</extracomment>
        <translation>आपके फ़ीड में पहले से है: %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>A match&apos;s tooltip in the list: %1 is the address of the feed that lists it.</extracomment>
        <translation>स्रोत: %1</translation>
    </message>
    <message>
        <source>Fifty: %1</source>
        <extracomment>A notification&apos;s summary: a batter reached 50 runs; %1 is the batter&apos;s score as the feed writes it.</extracomment>
        <translation>अर्धशतक: %1</translation>
    </message>
    <message>
        <source>Hundred: %1</source>
        <extracomment>A batter reached 100 runs; %1 is the batter&apos;s score as the feed writes it.</extracomment>
        <translation>शतक: %1</translation>
    </message>
    <message>
        <source>%1 runs: %2</source>
        <extracomment>A batter reached %1 runs (150, 200, ...); %2 is the batter&apos;s score as the feed writes it.</extracomment>
        <translation>%1 रन: %2</translation>
    </message>
</context>
</TS>
