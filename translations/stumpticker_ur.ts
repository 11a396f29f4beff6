<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <extracomment>The letter after &quot;&amp;&quot; is the button&apos;s access key.</extracomment>
        <translation>&amp;ٹھیک ہے</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;منسوخ کریں</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;بند کریں</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language that reads from right to left, else &quot;LTR&quot;.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The letter after &quot;&amp;&quot; is the entry&apos;s access key.</extracomment>
        <translation>&amp;کالعدم کریں</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;دوبارہ کریں</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;کاٹیں</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;کاپی کریں</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;چسپاں کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>سب منتخب کریں</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Please Wait. Loading Game Info...</source>
        <extracomment>The line along the window&apos;s bottom while the feed loads.</extracomment>
        <translation>براہ کرم انتظار کریں۔ میچوں کی معلومات لوڈ ہو رہی ہیں...</translation>
    </message>
    <message>
        <source>Done. </source>
        <extracomment>The line along the window&apos;s bottom after the feed was read; the space after it is kept.</extracomment>
        <translation>مکمل۔ </translation>
    </message>
    <message>
        <source>Live scores unavailable. Retrying every %1 seconds.</source>
        <extracomment>%1 is the refresh period in seconds.</extracomment>
        <translation>لائیو اسکور دستیاب نہیں۔ ہر %1 سیکنڈ بعد دوبارہ کوشش کی جا رہی ہے۔</translation>
    </message>
    <message>
        <source>No live-scores feed set. Right-click here and choose Feed Address.</source>
        <extracomment>&quot;Feed Address&quot; is the name of the window menu&apos;s entry.</extracomment>
        <translation>کوئی لائیو اسکور فیڈ مقرر نہیں۔ یہاں رائٹ کلک کر کے فیڈ کا پتا منتخب کریں۔</translation>
    </message>
    <message>
        <source>The feed address in stumpticker.conf is not a web address.</source>
        <extracomment>stumpticker.conf is the settings file&apos;s name, which stays as it is.</extracomment>
        <translation>stumpticker.conf میں درج فیڈ کا پتا ویب پتا نہیں ہے۔</translation>
    </message>
    <message>
        <source>The built-in feed address is not a web address.</source>
        <translation>پروگرام میں شامل فیڈ کا پتا ویب پتا نہیں ہے۔</translation>
    </message>
    <message>
        <source>Scores from the live feed, refreshed every %1 seconds</source>
        <extracomment>%1 is the refresh period in seconds.</extracomment>
        <translation>لائیو فیڈ سے اسکور، ہر %1 سیکنڈ بعد تازہ</translation>
    </message>
    <message>
        <source>Today&apos;s Live Matches</source>
        <extracomment>The heading left of the list of matches.</extracomment>
        <translation>آج کے لائیو میچ</translation>
    </message>
    <message>
        <source>LIVE SCORE CARD</source>
        <extracomment>The caption over the box with the chosen match&apos;s score, in capitals where the script has them.</extracomment>
        <translation>لائیو اسکور کارڈ</translation>
    </message>
    <message>
        <source> Your Front Row Seat to Major Cricket Matches Around The Globe</source>
        <extracomment>The line under the title; the space before it is kept.</extracomment>
        <translation> دنیا بھر کے بڑے کرکٹ میچ، بالکل اگلی قطار سے</translation>
    </message>
    <message>
        <source>Watch Live Score of a Selected Match</source>
        <extracomment>The hint over the list of matches.</extracomment>
        <translation>منتخب میچ کا لائیو اسکور دیکھیں</translation>
    </message>
    <message>
        <source>Total Number of Matches available Today</source>
        <extracomment>The hint over the count of matches.</extracomment>
        <translation>آج دستیاب میچوں کی کل تعداد</translation>
    </message>
    <message>
        <source>Terminate Stumpticker</source>
        <extracomment>The hint over the close spot in the window&apos;s top corner.</extracomment>
        <translation>اسٹمپ ٹکر بند کریں</translation>
    </message>
    <message>
        <source>Visit Delvelopers Website</source>
        <extracomment>The hint over the publisher&apos;s logo, which opens the publisher&apos;s site.</extracomment>
        <translation>ڈویلپر کی ویب سائٹ دیکھیں</translation>
    </message>
    <message>
        <source>Publisher&apos;s Logo</source>
        <extracomment>What a screen reader calls the publisher&apos;s logo.</extracomment>
        <translation>ناشر کا لوگو</translation>
    </message>
    <message>
        <source>MATCH : </source>
        <extracomment>Before the chosen match&apos;s name, in the box with its score.</extracomment>
        <translation>میچ : </translation>
    </message>
    <message>
        <source>This feed is gone. Right-click here and choose Feed Address.</source>
        <translation>یہ فیڈ اب موجود نہیں۔ یہاں رائٹ کلک کر کے فیڈ کا پتا منتخب کریں۔</translation>
    </message>
    <message>
        <source>Feed Address…</source>
        <translation>فیڈ کا پتا…</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>ابھی تازہ کریں</translation>
    </message>
    <message>
        <source>Open Publisher&apos;s Site</source>
        <translation>ناشر کی سائٹ کھولیں</translation>
    </message>
    <message>
        <source>About Stumpticker</source>
        <translation>اسٹمپ ٹکر کے بارے میں</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The menu entry that ends the program; also what a screen reader calls the close spot in the window&apos;s top corner.</extracomment>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Feed Address</source>
        <translation>فیڈ کا پتا</translation>
    </message>
    <message>
        <source>Address of the live-scores feed (http, https or feed: link):</source>
        <extracomment>&quot;http&quot;, &quot;https&quot; and &quot;feed:&quot; are written as they are typed.</extracomment>
        <translation>لائیو اسکور فیڈ کا پتا (http، https یا feed: لنک):</translation>
    </message>
    <message>
        <source>Type or paste the feed&apos;s address.</source>
        <translation>فیڈ کا پتا لکھیں یا چسپاں کریں۔</translation>
    </message>
    <message>
        <source>Not an http, https or feed: address; the window reads only those.</source>
        <translation>یہ http، https یا feed: پتا نہیں؛ ونڈو صرف یہی پڑھتی ہے۔</translation>
    </message>
    <message>
        <source>none set</source>
        <extracomment>In the About box, where the feed&apos;s address would be.</extracomment>
        <translation>کوئی مقرر نہیں</translation>
    </message>
    <message>
        <source>Dropped text is not an http, https or feed: address.</source>
        <translation>ڈراپ کیا گیا متن http، https یا feed: پتا نہیں ہے۔</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 پڑھی نہیں جا سکی: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 لکھی نہیں جا سکی: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>فولڈر %1 نہیں بنایا جا سکا: %2</translation>
    </message>
    <message>
        <source>a setting may not hold a line break</source>
        <translation>کسی ترتیب میں نئی سطر نہیں ہو سکتی</translation>
    </message>
    <message>
        <source>another save is still under way (its lock file %1 is held)</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>محفوظ کرنے کا ایک اور عمل ابھی جاری ہے (اس کی لاک فائل %1 زیر استعمال ہے)</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the reason.</extracomment>
        <translation>لاک فائل %1 نہیں بنائی جا سکی: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>اجازت نہیں</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>نامعلوم خرابی</translation>
    </message>
    <message>
        <source>Follow Teams…</source>
        <translation>ٹیمیں فالو کریں…</translation>
    </message>
    <message>
        <source>Follow Teams</source>
        <translation>ٹیمیں فالو کریں</translation>
    </message>
    <message>
        <source>Teams you follow, separated by commas:</source>
        <extracomment>The user types the names as the feed writes them, separated by commas (&quot;,&quot;).</extracomment>
        <translation>جن ٹیموں کو آپ فالو کرتے ہیں، کوما سے الگ کر کے:</translation>
    </message>
    <message>
        <source>For example: India, Mumbai Indians, IND. Until you choose a match, the first match of a team you follow is selected. Empty: none.</source>
        <extracomment>The examples are names as a feed writes them, so they stay in English.</extracomment>
        <translation>مثال: India, Mumbai Indians, IND. جب تک آپ کوئی میچ منتخب نہ کریں، آپ کی فالو کی گئی ٹیم کا پہلا میچ منتخب رہتا ہے۔ خالی: کوئی نہیں۔</translation>
    </message>
    <message>
        <source>Notify on Score Changes</source>
        <translation>اسکور بدلنے پر اطلاع دیں</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Notifications switched off.
----------
The ticker strip is not shown.</extracomment>
        <translation>بند</translation>
    </message>
    <message>
        <source>Every Score Change</source>
        <translation>اسکور کی ہر تبدیلی</translation>
    </message>
    <message>
        <source>Wickets, Fifties and Results</source>
        <extracomment>A fifty is 50 runs, a half-century.</extracomment>
        <translation>وکٹیں، نصف سنچریاں اور نتائج</translation>
    </message>
    <message>
        <source>Results Only</source>
        <translation>صرف نتائج</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button on a notification that shows the window.</extracomment>
        <translation>دکھائیں</translation>
    </message>
    <message>
        <source>No D-Bus session bus: desktop notifications are not available.</source>
        <translation>D-Bus سیشن بس نہیں: ڈیسک ٹاپ اطلاعات دستیاب نہیں ہیں۔</translation>
    </message>
    <message>
        <source>Desktop notifications are not available: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>ڈیسک ٹاپ اطلاعات دستیاب نہیں ہیں: %1</translation>
    </message>
    <message>
        <source>Notifications switched for this run only: %1</source>
        <extracomment>%1 is why the choice could not be saved.</extracomment>
        <translation>اطلاعات صرف اس بار کے لیے بدلی گئیں: %1</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>ونڈو دکھائیں</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>ونڈو چھپائیں</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <extracomment>The panel is the desktop&apos;s bar that holds status icons.</extracomment>
        <translation>پینل میں دکھائیں</translation>
    </message>
    <message>
        <source>Keep Above Other Windows</source>
        <translation>دوسری ونڈوز کے اوپر رکھیں</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>لاگ ان پر شروع کریں</translation>
    </message>
    <message>
        <source>On Wayland the compositor keeps windows above others: use its own window menu (“Always on Top” or “Keep Above”).</source>
        <extracomment>The quoted names are those of the compositor&apos;s own window menu entries, which it may say in the user&apos;s language.</extracomment>
        <translation>Wayland پر ونڈوز کو دوسروں کے اوپر کمپوزیٹر رکھتا ہے: اس کا اپنا ونڈو مینو استعمال کریں (“Always on Top” یا “Keep Above”)۔</translation>
    </message>
    <message>
        <source>Changed for this run only: %1</source>
        <extracomment>%1 is why the choice could not be saved.</extracomment>
        <translation>صرف اس بار کے لیے بدلا گیا: %1</translation>
    </message>
    <message>
        <source>Start at Login not changed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>لاگ ان پر شروع کرنا نہیں بدلا: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Matches</source>
        <extracomment>The count of matches beside the list; %n is the number, in digits.</extracomment>
        <translation>
            <numerusform>%n میچ</numerusform>
            <numerusform>%n میچ</numerusform>
        </translation>
    </message>
    <message>
        <source>Stumpticker %1
Live cricket scores from a web feed (RSS, Atom or JSON Feed), read again every %2 seconds.
Released under the MIT License.

Feed address: %3</source>
        <extracomment>The About box. %1 is the version, %2 the refresh period in seconds, %3 the feed&apos;s address. RSS, Atom and JSON Feed are the formats&apos; names and stay as they are.</extracomment>
        <translation>اسٹمپ ٹکر %1
ویب فیڈ (RSS، Atom یا JSON Feed) سے لائیو کرکٹ اسکور، جو ہر %2 سیکنڈ بعد دوبارہ پڑھے جاتے ہیں۔
MIT لائسنس کے تحت جاری۔

فیڈ کا پتا: %3</translation>
    </message>
    <message>
        <source>The address is in use, but it could not be saved for next time:
%1</source>
        <extracomment>%1 is why the address could not be saved.</extracomment>
        <translation>پتا استعمال میں ہے، لیکن اگلی بار کے لیے محفوظ نہیں ہو سکا:
%1</translation>
    </message>
    <message>
        <source>The teams are followed, but they could not be saved for next time:
%1</source>
        <extracomment>%1 is why the teams could not be saved.</extracomment>
        <translation>ٹیمیں فالو کی جا رہی ہیں، لیکن اگلی بار کے لیے محفوظ نہیں ہو سکیں:
%1</translation>
    </message>
    <message>
        <source>Feed busy: its server asked to wait. Next try at %1.</source>
        <extracomment>%1 is a time of day, as the user&apos;s locale writes it.</extracomment>
        <translation>فیڈ مصروف ہے: اس کے سرور نے انتظار کرنے کو کہا ہے۔ اگلی کوشش %1 پر۔</translation>
    </message>
    <message>
        <source>Found the feed %1. Loading...</source>
        <extracomment>A web page named the feed at %1, which is loading now.</extracomment>
        <translation>فیڈ %1 مل گئی۔ لوڈ ہو رہی ہے...</translation>
    </message>
    <message>
        <source>Done. Reading the feed %1</source>
        <extracomment>%1 is the feed&apos;s address, which a web page named.</extracomment>
        <translation>مکمل۔ فیڈ %1 پڑھی جا رہی ہے</translation>
    </message>
    <message>
        <source>Feed: %1, which the page %2 announces.</source>
        <extracomment>In the About box: %1 is the feed&apos;s address, %2 the address of the page that names it.</extracomment>
        <translation>فیڈ: %1، جس کا اعلان صفحہ %2 کرتا ہے۔</translation>
    </message>
    <message>
        <source>Not following the feed %1: this https page announces it over plain http.</source>
        <extracomment>%1 is the feed&apos;s address; the page was loaded over https.</extracomment>
        <translation>فیڈ %1 نہیں کھولی جا رہی: یہ https صفحہ اسے غیر محفوظ http پر بتاتا ہے۔</translation>
    </message>
    <message>
        <source>Wicket: %1</source>
        <extracomment>A notification&apos;s summary: %1 is a team&apos;s score as the feed writes it (&quot;India 245/6&quot;).</extracomment>
        <translation>وکٹ: %1</translation>
    </message>
    <message>
        <source>%1 up: %2</source>
        <extracomment>A notification&apos;s summary: %1 is a multiple of 50 runs, %2 the team&apos;s score as the feed writes it (&quot;100 up: India 100/2&quot;).</extracomment>
        <translation>%1 رنز مکمل: %2</translation>
    </message>
    <message>
        <source>Innings over: %1</source>
        <extracomment>A notification&apos;s summary: %1 is the team&apos;s score as the feed writes it.</extracomment>
        <translation>اننگز ختم: %1</translation>
    </message>
    <message>
        <source>New innings: %1</source>
        <extracomment>A notification&apos;s summary: %1 is the team&apos;s score as the feed writes it.</extracomment>
        <translation>نئی اننگز: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>A notification&apos;s summary: %1 is the result as the feed writes it, in its language.</extracomment>
        <translation>نتیجہ: %1</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which no settings file is</source>
        <extracomment>Why the settings file was not read: it is too large to be one.</extracomment>
        <translation>1 MiB سے بڑی، اتنی بڑی کوئی ترتیبات فائل نہیں ہوتی</translation>
    </message>
    <message>
        <source>Settings not read, defaults used: %1</source>
        <extracomment>%1 is why the settings file could not be read.</extracomment>
        <translation>ترتیبات پڑھی نہیں گئیں، طے شدہ ترتیبات استعمال ہو رہی ہیں: %1</translation>
    </message>
    <message>
        <source>%1: changed for this run only</source>
        <extracomment>The progress line&apos;s short form: %1 is why the choice could not be saved.</extracomment>
        <translation>%1: صرف اس بار کے لیے بدلا گیا</translation>
    </message>
    <message>
        <source>%1: Start at Login not changed</source>
        <extracomment>The progress line&apos;s short form: %1 is the reason.</extracomment>
        <translation>%1: لاگ ان پر شروع کرنا نہیں بدلا</translation>
    </message>
    <message>
        <source>%1: notifications switched for this run only</source>
        <extracomment>The progress line&apos;s short form: %1 is why the choice could not be saved.</extracomment>
        <translation>%1: اطلاعات صرف اس بار کے لیے بدلی گئیں</translation>
    </message>
    <message>
        <source>%1: settings not read, defaults used</source>
        <extracomment>The progress line&apos;s short form: %1 is why the settings file could not be read.</extracomment>
        <translation>%1: ترتیبات پڑھی نہیں گئیں، طے شدہ ترتیبات استعمال ہو رہی ہیں</translation>
    </message>
    <message>
        <source>Refresh Every</source>
        <extracomment>The submenu that chooses how often the feeds are read.</extracomment>
        <translation>تازہ کرنے کا وقفہ</translation>
    </message>
    <message>
        <source>gone for good (HTTP 410)</source>
        <extracomment>The reason one feed of several gives after its address, when its server said it is gone.</extracomment>
        <translation>ہمیشہ کے لیے ہٹا دی گئی (HTTP 410)</translation>
    </message>
    <message>
        <source>Feeds…</source>
        <extracomment>The menu entry that opens the list of feeds the window reads.</extracomment>
        <translation>فیڈز…</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>فیڈز</translation>
    </message>
    <message>
        <source>&amp;Feeds, listed in this order:</source>
        <extracomment>&quot;&amp;&quot; marks the key that reaches the list with Alt; keep one &quot;&amp;&quot; in the translation.</extracomment>
        <translation>&amp;فیڈز، اسی ترتیب میں:</translation>
    </message>
    <message>
        <source>&amp;New or changed address (http, https or feed: link):</source>
        <extracomment>&quot;&amp;&quot; marks the control&apos;s key; &quot;http&quot;, &quot;https&quot; and &quot;feed:&quot; are written as they are typed.</extracomment>
        <translation>&amp;نیا یا بدلا ہوا پتا (http، https یا feed: لنک):</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;شامل کریں</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;بدلیں</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;ہٹائیں</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;اوپر لے جائیں</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;نیچے لے جائیں</translation>
    </message>
    <message>
        <source>This feed is in the list already.</source>
        <translation>یہ فیڈ پہلے سے فہرست میں ہے۔</translation>
    </message>
    <message>
        <source>Stumpticker Ticker</source>
        <extracomment>The strip&apos;s window title, which window lists and screen readers show.</extracomment>
        <translation>اسٹمپ ٹکر پٹی</translation>
    </message>
    <message>
        <source>Ticker Strip</source>
        <extracomment>The submenu that places a line of every match&apos;s score along the screen&apos;s edge.</extracomment>
        <translation>ٹکر پٹی</translation>
    </message>
    <message>
        <source>Top of Screen</source>
        <translation>اسکرین میں سب سے اوپر</translation>
    </message>
    <message>
        <source>Bottom of Screen</source>
        <translation>اسکرین میں سب سے نیچے</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>The strip&apos;s text moves along smoothly.</extracomment>
        <translation>اسکرول</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The strip shows one match at a time, changing every few seconds, without motion.</extracomment>
        <translation>ایک ایک کر کے</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <extracomment>A choice of &quot;Refresh Every&quot;: %1 is a number of seconds (30).</extracomment>
        <translation>%1 سیکنڈ</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <extracomment>A choice of &quot;Refresh Every&quot;.</extracomment>
        <translation>1 منٹ</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <extracomment>A choice of &quot;Refresh Every&quot;: %1 is a number of minutes (2, 5 or 10).</extracomment>
        <translation>%1 منٹ</translation>
    </message>
    <message>
        <source>its server asked to wait until %1</source>
        <extracomment>Why one feed of several was not read: %1 is a time of day in the user&apos;s own form.</extracomment>
        <translation>اس کے سرور نے %1 تک انتظار کرنے کو کہا</translation>
    </message>
    <message>
        <source>%1 of %2 feeds failed: %3</source>
        <extracomment>The progress line: %1 feeds of %2 could not be read; %3 names each and says why.</extracomment>
        <translation>%2 میں سے %1 فیڈز پڑھی نہیں جا سکیں: %3</translation>
    </message>
    <message>
        <source>Already in your feeds: %1</source>
        <extracomment>A dropped or handed-over feed that the list holds already; %1 is its address.</extracomment>
        <translation>پہلے سے آپ کی فیڈز میں ہے: %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>A match&apos;s tooltip in the list: %1 is the address of the feed that lists it.</extracomment>
        <translation>ماخذ: %1</translation>
    </message>
    <message>
        <source>Fifty: %1</source>
        <extracomment>A notification&apos;s summary: a batter reached 50 runs; %1 is the batter&apos;s score as the feed writes it.</extracomment>
        <translation>نصف سنچری: %1</translation>
    </message>
    <message>
        <source>Hundred: %1</source>
        <extracomment>A batter reached 100 runs; %1 is the batter&apos;s score as the feed writes it.</extracomment>
        <translation>سنچری: %1</translation>
    </message>
    <message>
        <source>%1 runs: %2</source>
        <extracomment>A batter reached %1 runs (150, 200, ...); %2 is the batter&apos;s score as the feed writes it.</extracomment>
        <translation>%1 رنز: %2</translation>
    </message>
</context>
</TS>
