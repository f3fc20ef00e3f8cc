# Ferry: an angler without a hook, and the captain who never stops.
story 2

chapter 0
backdrop 8
narrator: The river was a mile wide, and there was one way over it. | 河面寬三里，過河只有一個法子。
Yu right: Aboard or ashore! I leave in ten! Nine! Two! | 要上船的快！再數十下就開！九！二！
Tao left: Wait! Did an old lady leave a blue bowl with you? | 等等！有位老太太在你這兒留了只藍碗嗎？
Yu: Bailing with it now! Best bailer I ever had! | 正拿它舀水呢！最好用的水瓢！
Wen left: Might we see the underside? | 可否讓我們看看碗底？
Yu: Stop bailing, we sink! Ask me when I'm free! | 一停手就沉船！等我有空再問！
Tao: When are you free? | 你什麼時候有空？
Yu: Never have been! Cast off! | 從來沒有過！開船！
narrator dim: The ferry left. The conversation went with it. | 渡船走了，話也跟著走了。
Wen: Twenty crossings a day. She is ashore for eleven seconds at a time. | 一天來回二十趟，每次靠岸只停十一口氣。
Dun right: Cookshop's empty. | 飯鋪空著。
Tao: And all those people waiting, with nothing to do but be hungry. | 這麼多人在等船，閒著只能餓肚子。
Wen right: I know that look. I shall go and find the broom. | 我認得這眼神。在下去找掃帚。
Tao: We'll need fish. Who's that on the rock? | 得有魚才行。石頭上那是誰？
Dun: Thought it was a heron. | 還以為是隻鷺鷥。
narrator hide: The heron raised its hat. | 鷺鷥抬了抬帽子。

chapter 1
backdrop 8
narrator: Old Lu had fished from the same rock for twenty years. | 老鷺在同一塊石頭上，釣了二十年魚。
Tao left: Good morning! We'll buy whatever you catch. | 早啊！你釣到什麼，我們都買。
Lu right: That is kind. It will not cost you much. | 真好心。花不了你們多少錢。
Tao: What do you usually get? | 平常都釣到什麼？
Lu: Damp. | 一身濕。
Wen left: But in twenty years, sir, surely something? | 可是老丈，二十年總該有些收穫？
Lu: A carp leaned on the line once. I think it was tired. | 有條鯉魚靠過一次線，大概是累了。
narrator dim: Dun lifted the line out of the water. It ended in a neat little bow. | 大墩把線提出水面，線頭打著個整齊的蝴蝶結。
Dun left: No hook. | 沒鉤。
Lu: It might hurt somebody. | 會傷著誰的。
Yu right: Morning, Lu! Any luck? | 早啊，老鷺！釣到沒？
Lu left: Not yet, Captain. | 還沒呢，船長。
narrator dim: He watched the ferry all the way over, and all the way back. | 他望著渡船一路過去，又一路回來。
Tao right: Oh. It isn't the fish. | 喔。原來不是為了魚。
Lu: She says it twenty times a day. I have never once been tired of it. | 她一天問二十回，我一次也沒聽膩過。
Wen right aside: Here we go again. And I have only just dried out. | 又來了。在下的衣裳才剛晾乾。

chapter 2
backdrop 2
narrator: Tao bought her fish from a boy with a hook, and sent for Lu. | 阿桃向一個有魚鉤的孩子買了魚，再去請老鷺。
Tao left: I've learned my lesson. I won't say it for you. I'll only warm the plate. | 我學乖了。話我不替你說，我只溫碗。
Lu right: It is a matter of time, you see. I speak rather slowly. | 問題在時間。我說話比較慢。
Wen left: You have eleven seconds. Let us hear it. | 您有十一口氣的工夫。說來聽聽。
Lu: Captain. When I consider the river. And how it goes along. As it does... | 船長。每當我想起這條河。它流啊流的。就那樣……
Wen: She is in midstream. | 她已經到河心了。
Lu: I had not reached the verb. | 我還沒說到動詞呢。
Tao: Then she'll have to stop longer. What does she eat? | 那就得讓她多停一會兒。她平常吃什麼？
Lu: A cold bun, at the tiller. It grieves me. | 掌著舵啃冷饅頭。我看了心疼。
Tao: Nobody can hurry a fish. There are bones! | 吃魚可急不得，有刺的！
backdrop 8
narrator: At noon, a steamed carp in ginger sauce was waiting on the jetty. | 中午，碼頭上擺好了一條薑汁蒸鯉魚。
Yu right: For me? Handsome of you! | 給我的？真夠意思！
narrator dim: There was a noise like a rope running out. | 一陣聲響，像纜繩飛快地放了出去。
Yu: Lovely! Cast off! | 好吃！開船！
Dun left: Nine seconds. | 九口氣。
Tao right: She's left the skeleton. It's still warm. It looks surprised. | 只剩魚骨，還是熱的。看起來很吃驚。
Lu left: Is she not magnificent? | 她是不是很了不起？
Wen right: She is certainly efficient. | 效率確實了不起。

chapter 3
backdrop 3
narrator: If Lu could not say it, Wen thought, he could post it. | 文硯心想，老鷺說不出口，可以寫信。
Wen left: I shall merely hold the brush. The words must be yours. | 在下只管執筆，話得是您自己的。
Lu right: "Dear Captain. I hope you are well." | 「船長台鑒：近來可好。」
Wen: Good. And now, the fire! The storm! | 好。接下來，要有火！要有風暴！
Lu: "I am also well." | 「我也很好。」
Wen: Sir, what do you feel when her boat comes in? | 老丈，她的船靠岸時，您有什麼感覺？
Lu: That the bank has been put back where it belongs. | 覺得河岸回到了它該在的地方。
Wen: ...I studied poetry for sixteen years. I should like a moment. | ……在下學了十六年詩。請容我緩一緩。
backdrop 8
narrator: The letter needed only to travel forty feet. | 這封信只要送出四丈遠。
Lark right: Post? I'm post! Where to? | 送信？我就是送信的！送哪？
Tao left: That boat. That one there. You can touch it from here. | 那條船。就那條。伸手就摸得到。
Lark: Easy! I know a short cut! | 簡單！我知道一條近路！
narrator dim: She set off inland. | 她朝內陸跑去了。
Tao: Lark! LARK! | 雲雀！雲——雀——！
Wen right: It was the only copy. | 那是唯一的一份。
Lu left: Never mind. It is a relief, in a way, to have it travelling. | 不要緊。讓它在路上走著，倒也輕鬆。
Dun right: She's over the hill. | 翻過山了。
Lu: Then it has gone further than I ever did. | 那它走得比我還遠了。
narrator hide: The ferry came in. "Any luck?" "Not yet, Captain." | 渡船靠岸。「釣到沒？」「還沒呢，船長。」

chapter 4
backdrop 8
narrator: Tao took a plate of cold noodles aboard, and paid for a round trip. | 阿桃端著一盤涼麵上船，買了來回票。
Tao left: Sesame and cucumber. You can eat them with one hand. | 麻醬拌黃瓜，一隻手就能吃。
Yu right: Clever! Duck! | 聰明！看桿！
Tao: No, just sesame. Ow. | 不用加肝，麻醬就好。哎喲。
Yu: That's the boom! What's the old heron up to? He's changed his hat. | 那是帆桿！老鷺怎麼了？他換了頂帽子。
Tao: You noticed? | 你注意到了？
Yu: I steer by him! Line up Lu with the pagoda, you miss the sandbank! | 我靠他掌舵！老鷺對準寶塔，就避開沙洲！
Tao: Is that all he is? A landmark? | 他就只是這樣？一個記號？
Yu: Don't say "all". A landmark's the thing that's there. | 別說「只是」。記號就是永遠在那兒的東西。
Tao: Why don't you ever stop, Captain? | 船長，你為什麼從不停下來？
Yu: Stopped once. Had a nap. The doctor was waiting on the wrong bank. | 停過一次，打了個盹。大夫就困在對岸了。
Tao: Did somebody...? | 難道有人……？
Yu: No, she had twins and they're both fat. But it might have been! | 沒有，她生了雙胞胎，都胖嘟嘟的。可萬一呢！
Tao: That was twenty years ago. | 那是二十年前的事了。
Yu: And nobody's waited since! Mind your head! | 從那以後，沒人再等過！小心頭！
narrator hide: Tao came ashore with a bump, and something to think about. | 阿桃上岸時頭上多了個包，心裡也多了件事。

chapter 5
backdrop 8
narrator: Something enormous and shiny came round the bend. | 河灣那頭，駛來一個又大又亮的東西。
Jin right: Behold, the Golden Barge! Forty oars! Cushions! | 看哪，金色大船！四十支槳！還有軟墊！
Wen left: He has bought a navy. | 他買了一支水師。
Jin: I shall carry everyone free until that woman sells me her bailer. | 在那女人賣我水瓢之前，人人免費搭船。
Yu left: You're drawing six feet, you gilded bathtub! Keep left of the heron! | 你吃水六尺，你這鍍金澡盆！靠鷺鷥左邊走！
Jin: I do not take directions from poultry. Full ahead! | 我不聽禽類指路。全速前進！
narrator dim: There was a long, soft, expensive crunch. | 傳來一聲長長的、軟軟的、很貴的喀嚓。
Dun left: Sandbank. | 沙洲。
Jin: I meant to stop here. I am admiring the view. | 我本來就要停這兒。我在賞景。
Tao left: How long will you be admiring it? | 你要賞多久？
Yu right: Till the autumn floods, I'd say! | 依我看，賞到秋汛吧！
Jin left: Does anybody deliver? | 有人送飯來嗎？
Tao right: Pork and rice, by ferry. It's extra. | 燒肉飯，用渡船送。另收錢。
Wen: Tao, his forty oarsmen have come ashore. They want work. | 阿桃，他那四十個槳手上岸了，想找活幹。
Tao: Forty people who can row, and a captain who needs an evening off. | 四十個會划船的，和一個該歇一晚的船長。
Dun: She won't take it. | 她不會歇的。
Tao: No. Not until there's something she'd rather do. | 對。除非有件她更想做的事。

chapter 6
backdrop 2
narrator: It was Lu who knew the braised pork. He had the patience for it. | 懂紅燒肉的是老鷺。他有那份耐心。
Lu left: Sugar first, until it is the colour of a good evening. Then the pork. | 先炒糖，炒到晚霞的顏色，再下肉。
Tao right: And then? | 然後呢？
Lu: Then we leave it alone. | 然後就別管它。
Tao: I'll just give it a stir. | 我就攪一下。
Lu: No. | 不行。
Tao: A little look? | 看一眼？
Lu: Your grandmother sat on her hands too. On that very stool. | 你婆婆當年也是坐在手上忍著。就那張凳子。
Tao: You cooked this for Granny? | 你給婆婆做過這道菜？
Lu: She asked if it was as sweet as it used to be. I thought it an odd question. | 她問我，是不是跟從前一樣甜。我覺得問得奇怪。
narrator dim: Three hours went by. The pork trembled when they looked at it. | 過了一個半時辰。肉被人一看，就直打顫。
Tao: It's perfect. But Lu, what if you'd left it for twenty years? | 完美。可是老鷺，要是放上二十年呢？
Lu: Why, it would be quite dried... Ah. | 那當然會乾得……啊。
Tao: Slow is lovely. But somebody has to take off the lid. | 慢是好事。可總得有人掀開鍋蓋。
Lu: Tomorrow, then. I shall wear the other hat. | 那就明天。我戴另一頂帽子。
narrator hide: He stayed up all night cooking it for her, and caught a dreadful cold. | 他熬了一整夜給她燒肉，結果得了重感冒。

chapter 7
backdrop 8
narrator: In the morning, for the first time in twenty years, the rock was bare. | 早上，那塊石頭二十年來頭一回空著。
Yu right: Morning, Lu! Any... Where is he? | 早啊，老鷺！釣到……人呢？
Wen left: In bed, Captain, with a fever and three quilts. | 船長，他在床上，發著燒，蓋了三床被。
Yu: Oh. Right. Well. Cast off. | 喔。好。那。開船。
Dun left: Rope's still tied. | 繩子還綁著。
Yu: I know it's tied! I'm testing it! | 我知道綁著！我在試繩子！
narrator dim: She crossed the river in the shape of a question mark. | 她把船開成了一個問號，過了河。
Tao left: She's never been late before. | 她從來沒遲過。
Yu: Has he got a hot brick? He won't ask for one. He never asks for anything. | 他有熱磚暖腳嗎？他不會開口要的，他什麼都不要。
Tao: You could go and see. It's fifty steps. | 你可以去看看。才五十步。
Yu: There's people waiting. | 有人在等船。
Wen: That was fourteen seconds. A record. | 剛才停了十四口氣。破紀錄了。
backdrop 3
Lu right: Did she... atchoo... say anything? | 她……哈啾……有說什麼嗎？
Tao: She said you need a brick. | 她說你需要一塊磚。
narrator hide: Lu held the brick all afternoon as if it were a bouquet. | 老鷺捧著那塊磚一下午，像捧著一束花。

chapter 8
backdrop 18
narrator: That night a fog came down, with the last ferry still out in it. | 那晚起了大霧，最後一班渡船還在河上。
Yu right alone: Ahoy! I can't see the bank! Which way's the sandbar? | 喂！看不見岸！沙洲在哪邊？
Wen left alone: Every lantern is lit, and she cannot see one. | 燈籠全點亮了，她一盞也看不見。
Dun right: THIS WAY. | 這——邊——！
Wen: It echoes from both sides. You are making it worse, magnificently. | 兩岸都有回音。你讓事情更糟了，糟得很壯觀。
narrator dim: A heap of quilts shuffled past them, carrying a pot. | 一堆棉被抱著一口鍋，慢吞吞地從旁邊走過。
Tao right: Lu! You should be in bed! | 老鷺！你該躺在床上！
Lu left: The wind is off the shore. I am going to take off the lid. | 風從岸上往河裡吹。我要掀鍋蓋了。
narrator dim: He sat down on his rock. The smell of braised pork rolled out over the water. | 他坐上石頭。紅燒肉的香味滾過了水面。
Yu: Sugar... soy... That's Lu! Two points to starboard! | 糖……醬油……是老鷺！右舵兩分！
narrator dim: The ferry nosed out of the fog and touched the jetty like a kiss. | 渡船鑽出霧來，輕輕碰上碼頭，像一個吻。
Yu: You daft old bird! You'll catch your death! | 你這呆老鳥！魚沒釣著，倒要釣場大病！
Lu: It would be the first thing I ever caught. Captain, will you marry me? | 總算釣到東西了。船長，嫁給我好嗎？
Wen right: Four seconds! | 四口氣！
Yu left: Ask me slowly. I'm stopping. | 慢慢問。我停下來了。
narrator hide: It took him until sunrise. She did not interrupt once. | 他一直問到日出。她一次也沒打斷。

chapter 9
backdrop 8
narrator: The wedding lasted a whole day. Forty oarsmen ran the ferry. | 婚禮辦了一整天，渡船由四十個槳手照管。
Yu right: Had the leak mended, too. Seems you can, if you stop. | 船漏也補好了。原來停下來，就補得了。
Tao left: Then you won't need the bailer? | 那你不需要水瓢了？
Yu: Take it! The old lady said I'd hand it over when I'd learned to sit down. | 拿去！老太太說，等我學會坐下，就會交出來。
backdrop goods 3
narrator: The bowl smelled of river. The word was still sharp. | 碗上有河水的味道，字還清清楚楚。
backdrop 8
Tao: "Not." | 「別」。
Wen right: "Tao, do not". Oh dear. It was going so well. | 「阿桃，千萬別」。糟了，本來好好的。
Dun left: Do not worry. | 千萬別擔心。
Tao right: Yes. That'll be it. Or "do not rush the beef". | 對，一定是這樣。或是「千萬別急著滷牛肉」。
Lu left: She took the boat for Canal. She wished to drink the tea there once more. | 她搭船去了運河坊，想再喝一次那裡的茶。
Wen: Canal? Must it be Canal? There are so many other places. | 運河坊？非去運河坊不可？明明還有那麼多地方。
Tao left: Wen, you've gone the colour of tofu. | 文硯，你的臉白得像豆腐。
Yu: Hey, Lu! Any luck? | 喂，老鷺！釣到沒？
Lu: Yes, Captain. | 釣到了，船長。
Jin right alone: Hello? Congratulations! Is there cake? I am still on the sandbank! | 喂？恭喜啊！有喜餅嗎？我還在沙洲上！
narrator hide: They sent him a slice, by ferry. It was extra. | 他們用渡船給他送了一塊。另收錢。
