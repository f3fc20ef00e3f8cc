# Harbor: the salt, at last, and the way home.
story 14

chapter 0
backdrop 17
narrator: The road went over one last hill, and ran out of land. | 路翻過最後一座山，陸地就到了盡頭。
Dun left: Big. | 好大。
Wen right: I have read nine hundred poems about it, and that is the best. | 寫海的詩我讀過九百首，這一句最好。
Tao left: Granny, it's the sea! Have you ever seen it? | 婆婆，是大海！你見過嗎？
Yun right: It's much as I expected. It wants a lid. | 跟我想的差不多。該加個鍋蓋。
Jin left: Who owns it? | 這是誰的？
Wen: Nobody. | 誰的也不是。
Jin: What a waste. No, what a good thing. I keep forgetting. | 真浪費。不對，真是好事。我老是忘。
Yun: Well, don't stand gaping. One bag of salt, and we can all go home. | 別站著發呆。買一袋鹽，大家就能回家了。
Tao: Three years and ten months, for one bag. | 三年又十個月，就為一袋鹽。
Yun: I said "soon". I didn't say how soon. | 我說了「就回」，沒說多快回。
Tao: It'll be strange, not having a next town. | 沒有下一個鎮，會很奇怪。
Wen: Yes. I have only one page left in the ledger. | 是啊。帳本只剩最後一頁了。
Dun: Walk slower? | 走慢點？
narrator dim: They all did, without discussing it. | 大家都放慢了腳步，誰也沒多說。
Yun: There's a soup shop to let on the quay. I merely mention it. | 碼頭上有間湯舖要出租。我只是提一提。
Tao: We'll only be here for an hour. | 我們只待一個時辰。
Yun: Of course. It has a good chimney. | 當然。那間煙囪不錯。
Tao: It has, hasn't it? | 是不錯，對吧？
narrator hide: Wen sighed, and went to look for the broom. | 文硯嘆了口氣，去找掃帚了。

chapter 1
backdrop 17
narrator: The salt pans lay along the shore like great grey mirrors. An old man was glaring at them. | 鹽田沿岸排開，像灰色的大鏡子。一個老人正瞪著它們。
Tao left: Good morning! One bag of your best, please. | 早安！請給我一袋最好的鹽。
Hai right: None. | 沒有。
Tao: Your second best? | 次好的呢？
Hai: None of any. Takes seven days of sun together. We've had six, eleven times. | 什麼都沒有。要連晴七天。晴到第六天的，有過十一回。
Wen left: And on the seventh? | 那第七天呢？
Hai: She rains. Does it on purpose. | 老天就下雨。故意的。
Jin left: Could one not boil it? | 不能用煮的嗎？
Hai: You could boil a song, too. | 那你也能把歌拿來煮。
Yun left: Quite right. I like him. | 說得對。我喜歡這個人。
Hai: Sun salt comes up in little flowers. My father made it, and his. I'm the last. | 曬鹽會結出小花。我爹曬，我爺爺也曬。我是最後一個。
Tao: Then what are those white heaps? | 那些白堆是什麼？
Hai: Road salt. Wouldn't put it on a slug I respected. | 撒路的鹽。我敬重的鼻涕蟲，我都不給牠撒。
Yun: We'll wait. | 我們等。
Hai: Don't. I'm selling up at the month's end. A man gets tired of being rained at. | 別等了。月底我就把鹽田賣了。被雨淋久了，人會累。
Yun: I gave up once. It's very dull, and people come and fetch you. | 我也放棄過一回。無聊得很，還會有人來接你。
Hai: Nobody'll fetch me. | 沒人會來接我。
Tao: When did you last have breakfast, Mr Hai? | 海伯，你上次吃早飯是什麼時候？
Hai: What's that to do with it? | 這跟那有什麼關係？
Wen: Oh, sir. You have no idea what you have started. | 唉，老伯。您不知道自己惹上了什麼。

chapter 2
backdrop 2
narrator: Harbor woke at four, wet through, and wanted pepper soup. | 海港寅時就醒了，渾身濕透，想喝胡辣湯。
Tao left: One ladle of the thick, one of the tofu. They don't mix, they just get along. | 一勺稠湯，一勺豆腐。它們不混，只是處得好。
Yun right: More pepper. It should knock on the back of the head, and ask to be let out. | 再多點胡椒。要辣得敲你後腦勺，喊著要出去。
Tao: How can you tell, from over there? | 你在那邊怎麼看得出來？
Yun: That sailor's only sweating on one side. | 那個水手只有半邊臉在冒汗。
Dun left: Took a bowl to Hai. | 送了一碗給海伯。
Tao right: Did he eat it? | 他吃了嗎？
Dun: Said it'd rain. Then ate it. | 說要下雨。然後吃了。
backdrop 17
Hai right: That's five mornings running. What's it cost? | 連著五個早上了。多少錢？
Tao left: Nothing. You're on the way. | 不用錢。你順路。
Hai: I'm two miles out, on a spit. | 我住在六里外的沙嘴上。
Tao: It's a wide way. Why's it always the seventh day, do you think? | 這條路比較寬。你說，為什麼總是第七天？
Hai: Squall comes in by night. If I'd warning, I could get the mats over. | 暴風雨夜裡來。要是有人報信，我就能蓋上草蓆。
Tao: Doesn't the lighthouse ring a bell? | 燈塔不敲鐘嗎？
Hai: Used to. Keeper's been waiting on a new clapper. It's in the post. | 以前敲。守塔的在等新的鐘槌，說是寄出了。
Tao: In the post. Since when? | 寄出了。什麼時候寄的？
Hai: Five years, about. Why've you sat down? | 大概五年了。你怎麼坐下了？

chapter 3
backdrop 17
narrator: They stood on the quay and called, as loudly as they could, that they did not want Lark. | 他們站在碼頭上，扯著嗓子大喊：不要雲雀來。
Lark right: Hello! Is this the... no, don't tell me. It's a soup shop. | 你好！這裡是……不，別告訴我。是湯舖。
Wen left: Miss Lark, what is in the parcel for the lighthouse? | 雲雀姑娘，寄給燈塔的包裹裡是什麼？
Lark: Dunno. It's heavy, and it goes "donk". | 不知道。很重，還會「噹」一聲。
Tao left: Look up. No, behind you. The tall white thing. | 抬頭看。不對，你後面。那個又高又白的。
Lark: Oh. Is that what they look like? I've been past lots of those. | 喔。原來燈塔長這樣？我路過好多個了。
Wen: Now, on no account go there. | 好，千萬別去那裡。
Lark: No. I'd like to do this one properly, if it's all the same. On purpose. | 不。這一封，我想好好送。存心送到。
Tao: It's two hundred steps, in a straight line. We'll come with you. | 直走兩百步就到。我們陪你去。
narrator dim: She bolted left twice, and Dun turned her round. It took an hour and a half. | 她兩次往左衝，都被大墩轉了回來。走了快一個時辰。
Lark: Express post! For the lighthouse! This IS the lighthouse! | 急件！寄給燈塔！這裡「真的」是燈塔！
narrator dim: The keeper signed for it. High above them, something said "donk". | 守塔人簽收了。高高的頭頂上，傳來一聲「噹」。
Lark: That's the bottom of the bag. What do I do now? | 袋子見底了。我現在該做什麼？
Tao: Soup, usually. | 通常是喝湯。
Lark: And there's this onion. It's got quite attached to me. | 還有這顆洋蔥。它已經跟我很有感情了。
Yun left: Plant it, girl. Then you'll have somewhere to come back to. | 種下它，丫頭。這樣你就有地方可以回來了。
narrator hide: She planted it by the door, and has never once failed to find it. | 她把洋蔥種在門邊，此後每回都找得到。

chapter 4
backdrop 2
narrator: Granny had been watching the fried buns for a week, with her hands behind her back. | 一整週了，婆婆都背著手盯著水煎包。
Tao left: Fry them, then water, then the lid. I always lift it too soon. | 先煎，再加水，再蓋鍋。我總是掀得太早。
Yun right: You do. They're still chattering. You want them to whisper. | 是太早。它們還在嘰嘰喳喳，要等到說悄悄話。
Tao: Show me. | 你做給我看。
Yun: I don't cook. | 我不做菜。
Tao: I know. Only I've got to go and look at something, and the pan's on. | 我知道。只是我得去看個東西，鍋還在火上。
narrator dim: She went and looked at the other side of the door. | 她去看了看門的另一邊。
Yun aside: Wicked girl. I shan't touch it. It's nothing to me if they burn. | 壞丫頭。我才不碰。燒焦了也不關我的事。
Yun aside: That's the chatter going. There's the tick. Oh, for pity's sake! | 嘰喳聲沒了。滴答響了。哎呀，真是的！
narrator dim: The lid came off. Twelve buns turned over together, in one golden skirt of lace. | 鍋蓋一掀，十二個包子一起翻面，連著一片金黃的冰花。
Dun left: Never seen that. | 沒見過。
Jin right: I have. Not for forty years. | 我見過。四十年沒見了。
Yun left: It's only ears and wrists. I couldn't tell you if they're seasoned. | 只是靠耳朵和手腕。鹹淡我可說不準。
Tao right: They need a pinch more. That's all I'm for, this morning. | 還差一小撮鹽。今天早上，我就只管這個。
Yun: A pinch of mine, or a pinch of yours? | 我的一撮，還是你的一撮？
Tao: Mine. Yours are enormous. | 我的。你的一撮太大了。
Yun: Hm. Between us, we'd make one decent cook. | 哼。我們倆加起來，倒能湊成一個像樣的廚子。
Tao: There's a spare apron on the hook. | 鉤子上有條多的圍裙。
narrator hide: It was her own. Tao had carried it from the Hearth, round the bowls. | 那是婆婆自己的。阿桃從老灶房一路帶來，包著碗。

chapter 5
backdrop 2
narrator: With two cooks in it, the kitchen was like a drum with two cats in it. | 廚房裡有兩個廚子，就像鼓裡關了兩隻貓。
Yun right: That's not how I taught you to hold a ladle. | 我可沒教你這樣拿勺子。
Tao left: It's how Auntie Qing does it. | 青嬸就是這樣拿的。
Yun: And who said you could put green pepper in my soup? | 誰准你往我的湯裡放青椒的？
Tao: It's not your soup. It's better than your soup! | 這不是你的湯。這比你的湯還好！
narrator dim: Everything stopped. Wen got under the table, taking the ledger. | 一切都停了。文硯帶著帳本鑽到桌子底下。
Yun: Say that again. | 再說一遍。
Tao: It's... better than yours was. I'm sorry. It just is. | 它……比你以前的好。對不起。就是比較好。
Yun: Come here. Let me see your ears. | 過來。讓我看看你的耳朵。
Tao: Granny, I didn't mean... | 婆婆，我不是那個意思……
Yun: White as tofu. So it's true. | 白得像豆腐。那就是真的。
Yun: Nineteen years I've waited for that. What did you think I was raising, an echo? | 這句話我等了十九年。你以為我在養一個回聲嗎？
Tao: You're not cross? | 你不生氣？
Yun: I'm livid. I've never been so pleased. Hand me an onion, I need something to blame. | 氣死了。從沒這麼高興過。給我顆洋蔥，我得怪它。
Wen left: Is it safe? | 安全了嗎？
Dun right: Give it a minute. They're both blaming the onion. | 再等等。她們倆都在怪洋蔥。

chapter 6
backdrop 18
narrator: The sun had shone for six days. That evening they sat on the shore, keeping an eye on it. | 已經連晴六天。那晚他們坐在海邊，盯著太陽。
Wen left: I have had a letter. The Gate would like me to rewrite all nine volumes. | 我收到一封信。城門樓想請我重寫那九卷條例。
Tao right: Wen! That's wonderful. | 文硯！太好了。
Jin left: My forty chefs want to come back. I thought I might learn their names. | 我的四十位大廚想回來。我想記住他們的名字。
Dun right: Dou wrote. Drew a bean. | 豆娘來信。畫了顆豆子。
Tao left: That's practically a proposal. | 那簡直就是求親了。
Dun: Drew one back. | 我也回畫了一顆。
Tao: So everybody's got somewhere to go. Good. That's what I wanted. | 所以每個人都有去處了。很好。我就是想這樣。
Wen right: It is too dark to see your ears. | 天太黑，看不見你的耳朵。
Tao: I know. That's why I said it now. | 我知道。所以我才現在說。
Wen: I have replied that I can do it by post. I have a position already. | 我已回信說，可以用寄的。我已經有差事了。
Dun left: Dou says the Hearth's got a good well. For tofu. | 豆娘說老灶房有口好井。適合做豆腐。
Jin right: And I find that a man with forty restaurants can wash dishes wherever he likes. | 我發現，有四十家酒樓的人，想在哪洗碗都行。
Tao: You're all coming home? But it only pays in flatbread! | 你們都要回家？可工錢只有燒餅！
Dun right: How much flatbread? | 多少燒餅？
Yun left: If you've all finished dripping, what's that noise? | 你們都哭完了的話，那是什麼聲音？
narrator dim: Across the water it came again, flat and urgent. Donk. Donk. Donk. | 聲音又從水面傳來，又悶又急。噹。噹。噹。
Hai right: Squall! She's coming! And I've forty pans and one pair of hands! | 暴風雨！要來了！我有四十片鹽田，卻只有一雙手！
Tao: Count again. | 再數一遍。

chapter 7
backdrop 18
narrator: Dun shouted, once. All over Harbor, people who had been given soup got out of bed. | 大墩喊了一聲。全海港喝過湯的人，都爬下了床。
Wen left: Sailors to the far pans! Four to a mat! I have a list! | 水手去遠處的鹽田！四人一張蓆！我有名單！
Hai right: There's not mats enough! Ten pans bare! | 蓆子不夠！還有十片沒蓋！
Jin left: The awning off my barge! I had it sent on. I knew that it was too big! | 我大船上的篷布！我叫人送來了。我早知道它太大！
Lark right: I've pegged the lot! Some of them twice! One's in the next village! | 全都釘好了！有些釘了兩次！有一張釘到隔壁村！
Hai left: Last corner's loose! There's nothing to weight it! | 最後一角鬆了！沒東西壓！
Dun right: Lying down. | 我躺上去。
Yun left: Tao, the little pan! Give me your coat! | 阿桃，那片小的！把外套給我！
narrator dim: The rain fell all night on mats, gold brocade, one waiter and a good warm coat. | 雨整夜落在草蓆、金錦、跑堂和一件好的暖外套上。
backdrop 17
narrator: Then the seventh day came up, without a cloud in it. | 然後第七天來了，萬里無雲。
Hai right: Don't breathe. Look there, on the top. There she goes. | 別出氣。看那裡，上面。開了。
Tao left: It's like frost. They really are flowers! | 像霜一樣。真的是花！
Hai: Sixty people. What did they all come for? | 六十個人。他們都是來做什麼的？
Yun: To fetch you. I did warn you. | 來接你的。我說過了吧。
Hai: Reckon I'll not sell. Reckon I'll want some of that soup tomorrow, too. | 我看不賣了。我看明天還得來碗那個湯。
narrator hide: He blew his nose, and said that it was the salt. | 他擤了擤鼻子，說是鹽嗆的。

chapter 8
backdrop goods 10
narrator hide: Hai skimmed the first of it into a blue bowl, and would not take a coin. | 海伯把頭一批鹽刮進藍碗裡，一文錢也不收。
backdrop 17
Wen left: One bag of salt. Total cost of obtaining it... I shall just put "yes". | 鹽一袋。總花費……我就寫「不少」。
Tao right: Go on, Granny. | 嚐嚐看，婆婆。
Yun right: It won't do anything, you know. It was never the salt. | 不會有用的，你知道。從來就不是鹽的事。
Tao left: I know. | 我知道。
narrator dim: Granny put one flake on her tongue, and shut her eyes. Nobody leaned in. | 婆婆把一片鹽花放上舌頭，閉上眼睛。沒有人湊過去。
Jin right aside: Let there be a miracle. I will pay for it. | 來個奇蹟吧。錢我出。
Yun left: No. Nothing. | 沒有。什麼也沒有。
Tao right: Never mind. | 沒關係。
Yun: It crunches, though. And it's warm from the sun. And you all got soaked for it. | 不過它脆脆的，還帶著太陽的暖。你們還為它淋了一夜。
Dun right: So? | 所以？
Yun: So it's the best salt I ever had. I told you it was worth going further on. | 所以這是我吃過最好的鹽。我說過，值得再往前找。
Tao: You did. Is that everything, then? | 你說過。那就都齊了？
Yun: That's everything. Take me home, child. My feet hurt. | 都齊了。帶我回家吧，孩子。我腳疼。
Dun: Up you come. | 上來吧。
narrator hide: She rode on his shoulder, and criticised the view the whole way. | 她騎在他肩上，一路上都在挑剔風景。

chapter 9
backdrop 6
narrator: They went home by every town, and were not allowed to pay for anything. | 回家路上經過每個鎮，哪兒都不讓他們付錢。
backdrop 4
narrator: It was autumn again when they turned into the old street. | 轉進老街時，又是秋天了。
Cat right: You are late. I came ahead with the ox, and I have let the cellar to some geese. | 你們遲了。我跟牛車先回來，酒窖已經租給幾隻鵝了。
Dun left: Good. | 好。
backdrop goods 1
narrator hide: Two notes were still on the door. Granny took them down, and lit the oven with them. | 門上還貼著兩張字條。婆婆撕下來，拿去生了爐子。
backdrop 1
Tao right: Ten bowls on the dresser. Salt in the crock. | 十只碗回了碗櫃。鹽裝進了罐子。
Wen left: A new ledger. Assets, one oven, a whole roof, and everybody. | 新帳本。本店資產：爐一座，屋頂一整片，人全到齊。
Jin right: These plates are a disgrace. Nobody else is to touch them. | 這些盤子髒得丟人。除了我，誰也不准碰。
Dou left: The beans are soaking. I wasn't even sick. | 豆子泡上了。這回我一點都不想吐。
Yun right: Stand against that doorpost, Tao. Hm. No taller. | 阿桃，靠著門柱站好。嗯，沒長高。
Tao left: I think I've finished. | 我想我長完了。
Yun: Nobody's finished. Now, dumplings. Where's the vinegar? | 誰都沒長完。好，包餃子。醋呢？
Wen: We appear to be out. | 好像用完了。
Yun: Are we? There's a place in the west that does a good one. I'll just pop... | 是嗎？西邊有個地方的醋很好。我就去一趟……
Tao: NO. | 不行！
Yun: I was going to say, we'll all just pop. In the spring. | 我是要說，我們大家一起去。等開春。
Tao: Oh. Well, I have got a coat. | 喔。那好，我有外套了。
Dun right: Someone at the door. | 門口有人。
narrator hide: There was a fire, and they were glad to see him. It was an inn. | 有爐火，有人笑著迎他。這就是客棧。
