<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <extracomment>The letter after &quot;&amp;&quot; is the button&apos;s access key.</extracomment>
        <translation>&amp;ঠিক আছে</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;বাতিল</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;বন্ধ করুন</translation>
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
        <translation>&amp;পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;আবার করুন</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;কাটুন</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;কপি করুন</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;পেস্ট করুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব বেছে নিন</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Please Wait. Loading Game Info...</source>
        <extracomment>The line along the window&apos;s bottom while the feed loads.</extracomment>
        <translation>অনুগ্রহ করে অপেক্ষা করুন। খেলার তথ্য লোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Done. </source>
        <extracomment>The line along the window&apos;s bottom after the feed was read; the space after it is kept.</extracomment>
        <translation>সম্পন্ন। </translation>
    </message>
    <message>
        <source>Live scores unavailable. Retrying every %1 seconds.</source>
        <extracomment>%1 is the refresh period in seconds.</extracomment>
        <translation>লাইভ স্কোর পাওয়া যাচ্ছে না। প্রতি %1 সেকেন্ডে আবার চেষ্টা করা হচ্ছে।</translation>
    </message>
    <message>
        <source>No live-scores feed set. Right-click here and choose Feed Address.</source>
        <extracomment>&quot;Feed Address&quot; is the name of the window menu&apos;s entry.</extracomment>
        <translation>কোনো লাইভ স্কোর ফিড ঠিক করা নেই। এখানে রাইট-ক্লিক করে ফিডের ঠিকানা বেছে নিন।</translation>
    </message>
    <message>
        <source>The feed address in stumpticker.conf is not a web address.</source>
        <extracomment>stumpticker.conf is the settings file&apos;s name, which stays as it is.</extracomment>
        <translation>stumpticker.conf-এ থাকা ফিডের ঠিকানাটি ওয়েব ঠিকানা নয়।</translation>
    </message>
    <message>
        <source>The built-in feed address is not a web address.</source>
        <translation>প্রোগ্রামে দেওয়া ফিডের ঠিকানাটি ওয়েব ঠিকানা নয়।</translation>
    </message>
    <message>
        <source>Scores from the live feed, refreshed every %1 seconds</source>
        <extracomment>%1 is the refresh period in seconds.</extracomment>
        <translation>লাইভ ফিড থেকে স্কোর, প্রতি %1 সেকেন্ডে হালনাগাদ</translation>
    </message>
    <message>
        <source>Today&apos;s Live Matches</source>
        <extracomment>The heading left of the list of matches.</extracomment>
        <translation>আজকের লাইভ ম্যাচ</translation>
    </message>
    <message>
        <source>LIVE SCORE CARD</source>
        <extracomment>The caption over the box with the chosen match&apos;s score, in capitals where the script has them.</extracomment>
        <translation>লাইভ স্কোরকার্ড</translation>
    </message>
    <message>
        <source> Your Front Row Seat to Major Cricket Matches Around The Globe</source>
        <extracomment>The line under the title; the space before it is kept.</extracomment>
        <translation> বিশ্বজুড়ে বড় ক্রিকেট ম্যাচ, একেবারে সামনের সারি থেকে</translation>
    </message>
    <message>
        <source>Watch Live Score of a Selected Match</source>
        <extracomment>The hint over the list of matches.</extracomment>
        <translation>বেছে নেওয়া ম্যাচের লাইভ স্কোর দেখুন</translation>
    </message>
    <message>
        <source>Total Number of Matches available Today</source>
        <extracomment>The hint over the count of matches.</extracomment>
        <translation>আজকের মোট ম্যাচের সংখ্যা</translation>
    </message>
    <message>
        <source>Terminate Stumpticker</source>
        <extracomment>The hint over the close spot in the window&apos;s top corner.</extracomment>
        <translation>স্টাম্পটিকার বন্ধ করুন</translation>
    </message>
    <message>
        <source>Visit Delvelopers Website</source>
        <extracomment>The hint over the publisher&apos;s logo, which opens the publisher&apos;s site.</extracomment>
        <translation>ডেভেলপারের ওয়েবসাইটে যান</translation>
    </message>
    <message>
        <source>Publisher&apos;s Logo</source>
        <extracomment>What a screen reader calls the publisher&apos;s logo.</extracomment>
        <translation>প্রকাশকের লোগো</translation>
    </message>
    <message>
        <source>MATCH : </source>
        <extracomment>Before the chosen match&apos;s name, in the box with its score.</extracomment>
        <translation>ম্যাচ : </translation>
    </message>
    <message>
        <source>This feed is gone. Right-click here and choose Feed Address.</source>
        <translation>এই ফিডটি আর নেই। এখানে রাইট-ক্লিক করে ফিডের ঠিকানা বেছে নিন।</translation>
    </message>
    <message>
        <source>Feed Address…</source>
        <translation>ফিডের ঠিকানা…</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>এখনই হালনাগাদ করুন</translation>
    </message>
    <message>
        <source>Open Publisher&apos;s Site</source>
        <translation>প্রকাশকের সাইট খুলুন</translation>
    </message>
    <message>
        <source>About Stumpticker</source>
        <translation>স্টাম্পটিকার সম্পর্কে</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The menu entry that ends the program; also what a screen reader calls the close spot in the window&apos;s top corner.</extracomment>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Feed Address</source>
        <translation>ফিডের ঠিকানা</translation>
    </message>
    <message>
        <source>Address of the live-scores feed (http, https or feed: link):</source>
        <extracomment>&quot;http&quot;, &quot;https&quot; and &quot;feed:&quot; are written as they are typed.</extracomment>
        <translation>লাইভ স্কোর ফিডের ঠিকানা (http, https বা feed: লিংক):</translation>
    </message>
    <message>
        <source>Type or paste the feed&apos;s address.</source>
        <translation>ফিডের ঠিকানা লিখুন বা পেস্ট করুন।</translation>
    </message>
    <message>
        <source>Not an http, https or feed: address; the window reads only those.</source>
        <translation>এটি http, https বা feed: ঠিকানা নয়; উইন্ডোটি কেবল এগুলোই পড়ে।</translation>
    </message>
    <message>
        <source>none set</source>
        <extracomment>In the About box, where the feed&apos;s address would be.</extracomment>
        <translation>কিছু ঠিক করা নেই</translation>
    </message>
    <message>
        <source>Dropped text is not an http, https or feed: address.</source>
        <translation>ড্রপ করা লেখাটি http, https বা feed: ঠিকানা নয়।</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 পড়া যায়নি: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 লেখা যায়নি: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ফোল্ডার তৈরি করা যায়নি: %2</translation>
    </message>
    <message>
        <source>a setting may not hold a line break</source>
        <translation>কোনো সেটিংয়ে লাইন ব্রেক থাকতে পারে না</translation>
    </message>
    <message>
        <source>another save is still under way (its lock file %1 is held)</source>
        <extracomment>%1 is the lock file&apos;s path.</extracomment>
        <translation>আরেকটি সংরক্ষণ এখনও চলছে (তার লক ফাইল %1 আটকে আছে)</translation>
    </message>
    <message>
        <source>cannot create the lock file %1: %2</source>
        <extracomment>%1 is the lock file&apos;s path, %2 the reason.</extracomment>
        <translation>লক ফাইল %1 তৈরি করা যায়নি: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>অনুমতি নেই</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>অজানা ত্রুটি</translation>
    </message>
    <message>
        <source>Follow Teams…</source>
        <translation>দল অনুসরণ করুন…</translation>
    </message>
    <message>
        <source>Follow Teams</source>
        <translation>দল অনুসরণ করুন</translation>
    </message>
    <message>
        <source>Teams you follow, separated by commas:</source>
        <extracomment>The user types the names as the feed writes them, separated by commas (&quot;,&quot;).</extracomment>
        <translation>যে দলগুলো আপনি অনুসরণ করেন, কমা দিয়ে আলাদা করে:</translation>
    </message>
    <message>
        <source>For example: India, Mumbai Indians, IND. Until you choose a match, the first match of a team you follow is selected. Empty: none.</source>
        <extracomment>The examples are names as a feed writes them, so they stay in English.</extracomment>
        <translation>উদাহরণ: India, Mumbai Indians, IND. আপনি কোনো ম্যাচ বেছে না নেওয়া পর্যন্ত আপনার অনুসরণ করা দলের প্রথম ম্যাচটি বেছে নেওয়া থাকে। খালি: কোনোটিই নয়।</translation>
    </message>
    <message>
        <source>Notify on Score Changes</source>
        <translation>স্কোর বদলালে জানান</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Notifications switched off.
----------
The ticker strip is not shown.</extracomment>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Every Score Change</source>
        <translation>প্রতিটি স্কোর বদল</translation>
    </message>
    <message>
        <source>Wickets, Fifties and Results</source>
        <extracomment>A fifty is 50 runs, a half-century.</extracomment>
        <translation>উইকেট, অর্ধশতরান ও ফলাফল</translation>
    </message>
    <message>
        <source>Results Only</source>
        <translation>কেবল ফলাফল</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button on a notification that shows the window.</extracomment>
        <translation>দেখান</translation>
    </message>
    <message>
        <source>No D-Bus session bus: desktop notifications are not available.</source>
        <translation>D-Bus সেশন বাস নেই: ডেস্কটপ বিজ্ঞপ্তি পাওয়া যাবে না।</translation>
    </message>
    <message>
        <source>Desktop notifications are not available: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>ডেস্কটপ বিজ্ঞপ্তি পাওয়া যাচ্ছে না: %1</translation>
    </message>
    <message>
        <source>Notifications switched for this run only: %1</source>
        <extracomment>%1 is why the choice could not be saved.</extracomment>
        <translation>বিজ্ঞপ্তি শুধু এইবারের জন্য বদলানো হল: %1</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>উইন্ডো দেখান</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>উইন্ডো লুকান</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <extracomment>The panel is the desktop&apos;s bar that holds status icons.</extracomment>
        <translation>প্যানেলে দেখান</translation>
    </message>
    <message>
        <source>Keep Above Other Windows</source>
        <translation>অন্য উইন্ডোর উপরে রাখুন</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>লগইনের সময় চালু করুন</translation>
    </message>
    <message>
        <source>On Wayland the compositor keeps windows above others: use its own window menu (“Always on Top” or “Keep Above”).</source>
        <extracomment>The quoted names are those of the compositor&apos;s own window menu entries, which it may say in the user&apos;s language.</extracomment>
        <translation>Wayland-এ উইন্ডোকে অন্যগুলোর উপরে রাখে কম্পোজিটর: তার নিজের উইন্ডো মেনু ব্যবহার করুন (“Always on Top” বা “Keep Above”)।</translation>
    </message>
    <message>
        <source>Changed for this run only: %1</source>
        <extracomment>%1 is why the choice could not be saved.</extracomment>
        <translation>শুধু এইবারের জন্য বদলানো হল: %1</translation>
    </message>
    <message>
        <source>Start at Login not changed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>লগইনের সময় চালু করা বদলানো যায়নি: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Matches</source>
        <extracomment>The count of matches beside the list; %n is the number, in digits.</extracomment>
        <translation>
            <numerusform>%nটি ম্যাচ</numerusform>
            <numerusform>%nটি ম্যাচ</numerusform>
        </translation>
    </message>
    <message>
        <source>Stumpticker %1
Live cricket scores from a web feed (RSS, Atom or JSON Feed), read again every %2 seconds.
Released under the MIT License.

Feed address: %3</source>
        <extracomment>The About box. %1 is the version, %2 the refresh period in seconds, %3 the feed&apos;s address. RSS, Atom and JSON Feed are the formats&apos; names and stay as they are.</extracomment>
        <translation>স্টাম্পটিকার %1
ওয়েব ফিড (RSS, Atom বা JSON Feed) থেকে লাইভ ক্রিকেট স্কোর, প্রতি %2 সেকেন্ডে আবার পড়া হয়।
MIT লাইসেন্সের অধীনে প্রকাশিত।

ফিডের ঠিকানা: %3</translation>
    </message>
    <message>
        <source>The address is in use, but it could not be saved for next time:
%1</source>
        <extracomment>%1 is why the address could not be saved.</extracomment>
        <translation>ঠিকানাটি ব্যবহার করা হচ্ছে, কিন্তু পরের বারের জন্য সংরক্ষণ করা যায়নি:
%1</translation>
    </message>
    <message>
        <source>The teams are followed, but they could not be saved for next time:
%1</source>
        <extracomment>%1 is why the teams could not be saved.</extracomment>
        <translation>দলগুলো অনুসরণ করা হচ্ছে, কিন্তু পরের বারের জন্য সংরক্ষণ করা যায়নি:
%1</translation>
    </message>
    <message>
        <source>Feed busy: its server asked to wait. Next try at %1.</source>
        <extracomment>%1 is a time of day, as the user&apos;s locale writes it.</extracomment>
        <translation>ফিড ব্যস্ত: তার সার্ভার অপেক্ষা করতে বলেছে। পরের চেষ্টা %1-এ।</translation>
    </message>
    <message>
        <source>Found the feed %1. Loading...</source>
        <extracomment>A web page named the feed at %1, which is loading now.</extracomment>
        <translation>ফিড %1 পাওয়া গেছে। লোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Done. Reading the feed %1</source>
        <extracomment>%1 is the feed&apos;s address, which a web page named.</extracomment>
        <translation>সম্পন্ন। ফিড %1 পড়া হচ্ছে</translation>
    </message>
    <message>
        <source>Feed: %1, which the page %2 announces.</source>
        <extracomment>In the About box: %1 is the feed&apos;s address, %2 the address of the page that names it.</extracomment>
        <translation>ফিড: %1, যার কথা %2 পাতাটি জানায়।</translation>
    </message>
    <message>
        <source>Not following the feed %1: this https page announces it over plain http.</source>
        <extracomment>%1 is the feed&apos;s address; the page was loaded over https.</extracomment>
        <translation>ফিড %1 অনুসরণ করা হচ্ছে না: এই https পাতাটি সেটিকে অসুরক্ষিত http-তে জানায়।</translation>
    </message>
    <message>
        <source>Wicket: %1</source>
        <extracomment>A notification&apos;s summary: %1 is a team&apos;s score as the feed writes it (&quot;India 245/6&quot;).</extracomment>
        <translation>উইকেট: %1</translation>
    </message>
    <message>
        <source>%1 up: %2</source>
        <extracomment>A notification&apos;s summary: %1 is a multiple of 50 runs, %2 the team&apos;s score as the feed writes it (&quot;100 up: India 100/2&quot;).</extracomment>
        <translation>%1 রান পূর্ণ: %2</translation>
    </message>
    <message>
        <source>Innings over: %1</source>
        <extracomment>A notification&apos;s summary: %1 is the team&apos;s score as the feed writes it.</extracomment>
        <translation>ইনিংস শেষ: %1</translation>
    </message>
    <message>
        <source>New innings: %1</source>
        <extracomment>A notification&apos;s summary: %1 is the team&apos;s score as the feed writes it.</extracomment>
        <translation>নতুন ইনিংস: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>A notification&apos;s summary: %1 is the result as the feed writes it, in its language.</extracomment>
        <translation>ফলাফল: %1</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which no settings file is</source>
        <extracomment>Why the settings file was not read: it is too large to be one.</extracomment>
        <translation>1 MiB-এর চেয়ে বড়, কোনো সেটিংস ফাইল এত বড় হয় না</translation>
    </message>
    <message>
        <source>Settings not read, defaults used: %1</source>
        <extracomment>%1 is why the settings file could not be read.</extracomment>
        <translation>সেটিংস পড়া যায়নি, ডিফল্ট ব্যবহার করা হচ্ছে: %1</translation>
    </message>
    <message>
        <source>%1: changed for this run only</source>
        <extracomment>The progress line&apos;s short form: %1 is why the choice could not be saved.</extracomment>
        <translation>%1: শুধু এইবারের জন্য বদলানো হল</translation>
    </message>
    <message>
        <source>%1: Start at Login not changed</source>
        <extracomment>The progress line&apos;s short form: %1 is the reason.</extracomment>
        <translation>%1: লগইনের সময় চালু করা বদলানো যায়নি</translation>
    </message>
    <message>
        <source>%1: notifications switched for this run only</source>
        <extracomment>The progress line&apos;s short form: %1 is why the choice could not be saved.</extracomment>
        <translation>%1: বিজ্ঞপ্তি শুধু এইবারের জন্য বদলানো হল</translation>
    </message>
    <message>
        <source>%1: settings not read, defaults used</source>
        <extracomment>The progress line&apos;s short form: %1 is why the settings file could not be read.</extracomment>
        <translation>%1: সেটিংস পড়া যায়নি, ডিফল্ট ব্যবহার করা হচ্ছে</translation>
    </message>
    <message>
        <source>Refresh Every</source>
        <extracomment>The submenu that chooses how often the feeds are read.</extracomment>
        <translation>হালনাগাদের ব্যবধান</translation>
    </message>
    <message>
        <source>gone for good (HTTP 410)</source>
        <extracomment>The reason one feed of several gives after its address, when its server said it is gone.</extracomment>
        <translation>চিরতরে সরিয়ে নেওয়া হয়েছে (HTTP 410)</translation>
    </message>
    <message>
        <source>Feeds…</source>
        <extracomment>The menu entry that opens the list of feeds the window reads.</extracomment>
        <translation>ফিডসমূহ…</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>ফিডসমূহ</translation>
    </message>
    <message>
        <source>&amp;Feeds, listed in this order:</source>
        <extracomment>&quot;&amp;&quot; marks the key that reaches the list with Alt; keep one &quot;&amp;&quot; in the translation.</extracomment>
        <translation>&amp;ফিডসমূহ, এই ক্রমে সাজানো:</translation>
    </message>
    <message>
        <source>&amp;New or changed address (http, https or feed: link):</source>
        <extracomment>&quot;&amp;&quot; marks the control&apos;s key; &quot;http&quot;, &quot;https&quot; and &quot;feed:&quot; are written as they are typed.</extracomment>
        <translation>&amp;নতুন বা বদলানো ঠিকানা (http, https বা feed: লিংক):</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;যোগ করুন</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;বদলান</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;সরান</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;উপরে সরান</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;নিচে সরান</translation>
    </message>
    <message>
        <source>This feed is in the list already.</source>
        <translation>এই ফিডটি আগে থেকেই তালিকায় আছে।</translation>
    </message>
    <message>
        <source>Stumpticker Ticker</source>
        <extracomment>The strip&apos;s window title, which window lists and screen readers show.</extracomment>
        <translation>স্টাম্পটিকার টিকার</translation>
    </message>
    <message>
        <source>Ticker Strip</source>
        <extracomment>The submenu that places a line of every match&apos;s score along the screen&apos;s edge.</extracomment>
        <translation>টিকার স্ট্রিপ</translation>
    </message>
    <message>
        <source>Top of Screen</source>
        <translation>স্ক্রিনের উপরে</translation>
    </message>
    <message>
        <source>Bottom of Screen</source>
        <translation>স্ক্রিনের নিচে</translation>
    </message>
    <message>
        <source>Scroll</source>
        <extracomment>The strip&apos;s text moves along smoothly.</extracomment>
        <translation>স্ক্রোল</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The strip shows one match at a time, changing every few seconds, without motion.</extracomment>
        <translation>একটি একটি করে</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <extracomment>A choice of &quot;Refresh Every&quot;: %1 is a number of seconds (30).</extracomment>
        <translation>%1 সেকেন্ড</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <extracomment>A choice of &quot;Refresh Every&quot;.</extracomment>
        <translation>1 মিনিট</translation>
    </message>
    <message>
        <source>%1 Minutes</source>
        <extracomment>A choice of &quot;Refresh Every&quot;: %1 is a number of minutes (2, 5 or 10).</extracomment>
        <translation>%1 মিনিট</translation>
    </message>
    <message>
        <source>its server asked to wait until %1</source>
        <extracomment>Why one feed of several was not read: %1 is a time of day in the user&apos;s own form.</extracomment>
        <translation>তার সার্ভার %1 পর্যন্ত অপেক্ষা করতে বলেছে</translation>
    </message>
    <message>
        <source>%1 of %2 feeds failed: %3</source>
        <extracomment>The progress line: %1 feeds of %2 could not be read; %3 names each and says why.</extracomment>
        <translation>%2টি ফিডের মধ্যে %1টি পড়া যায়নি: %3</translation>
    </message>
    <message>
        <source>Already in your feeds: %1</source>
        <extracomment>A dropped or handed-over feed that the list holds already; %1 is its address.</extracomment>
        <translation>আগে থেকেই আপনার ফিডে আছে: %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>A match&apos;s tooltip in the list: %1 is the address of the feed that lists it.</extracomment>
        <translation>উৎস: %1</translation>
    </message>
    <message>
        <source>Fifty: %1</source>
        <extracomment>A notification&apos;s summary: a batter reached 50 runs; %1 is the batter&apos;s score as the feed writes it.</extracomment>
        <translation>অর্ধশতরান: %1</translation>
    </message>
    <message>
        <source>Hundred: %1</source>
        <extracomment>A batter reached 100 runs; %1 is the batter&apos;s score as the feed writes it.</extracomment>
        <translation>শতরান: %1</translation>
    </message>
    <message>
        <source>%1 runs: %2</source>
        <extracomment>A batter reached %1 runs (150, 200, ...); %2 is the batter&apos;s score as the feed writes it.</extracomment>
        <translation>%1 রান: %2</translation>
    </message>
</context>
</TS>
