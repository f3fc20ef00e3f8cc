# Market: the cooking contest, and what Jin was before he was rich.
story 6

chapter 0
backdrop 12
narrator: They could hear Market a day before they could see it. | 離集市還有一天的路，就已經聽得見它了。
Wen left: Eight hundred stalls. I have been sold a hat, and I did not stop walking. | 八百個攤子。在下腳步沒停，就被賣了一頂帽子。
Dun right: There. On the pole. | 那裡。竿子上。
Tao left: The bowl! Why has it got a ribbon on? | 是藍碗！怎麼還綁著彩帶？
Shen right: Because it is first prize. Kindly do not breathe on it. | 因為它是頭獎。請勿對它呼氣。
Tao: But it's my granny's! | 可那是我婆婆的！
Shen: Yun presented it to the Cooks' Guild, of which I am the head. | 雲婆婆把它贈給了廚行公會，本人正是會長。
Wen: Might one look underneath? For scholarly purposes? | 可否看看碗底？純為治學。
Shen: One might win. Three rounds, in knife work, in meatballs, and in whatever you like. | 贏了就可以。比三輪：刀工、肉丸，還有自選。
Tao: I've never cooked against anybody. Only for them. | 我從沒跟人比過做菜，只給人做過。
Shen: How quaint. Name? | 真稀奇。報上名來？
Jin left: Jin! And my forty head chefs, in order of height. | 金老闆！還有我的四十位主廚，按高矮排好了。
Tao right: Forty against one? Is that allowed? | 四十對一？這也行？
Shen left: He has paid forty entrance fees. It is very much allowed. | 他交了四十份報名費。非常行。
Wen right: Ours is ten coins, which I have here in my... I had it here in my... | 我們的十文錢在我的……剛才還在我的……
Dun left: Small boy. Went that way. | 小男孩。往那邊跑了。
Wen: He said he was dusting me! | 他說他在幫我撣灰！
narrator hide: The hat had gone as well. | 帽子也一起不見了。

chapter 1
backdrop 12
narrator: They did not have to look far. The thief had stopped outside their kitchen, nose in the air. | 不用找太遠。小偷就停在他們灶房外，鼻子朝天。
Dun left: Got him. | 抓到了。
Flea right: Leggo! I never! It fell in my hand! I've got nine sick mothers! | 放開！不是我！錢自己掉我手裡的！我有九個病娘！
Wen left: Ten coins, if you please, and a hat. | 勞駕，十文錢，外加一頂帽子。
Flea: Spent 'em. Ate the hat money. Your stock's about to catch, miss. | 花光了。帽子錢吃掉了。姑娘，你的湯要燒乾了。
Tao left: Don't change the... Oh! So it is! | 別扯開話……哎呀！真的！
Flea: And that ginger's last year's. He's done you, the ginger man. | 那塊薑是去年的。賣薑的坑了你。
Tao: You can smell that from out here? | 你在外頭就聞得出來？
Flea: I sleep under the spice stall. You pick it up. | 我睡在香料攤底下。聞久了就會。
Tao: What did Wen have for breakfast? | 那文硯早上吃了什麼？
Flea: Rice gruel and a worry. The big one had six buns and told you four. | 白粥配一肚子煩惱。大個子吃了六個包子，說是四個。
Dun: Put him down now? | 可以放下他了嗎？
Tao right: What's your name? | 你叫什麼名字？
Flea left: Flea. Are you getting the constable? | 小跳蚤。你要叫官差嗎？
Tao: Worse. I'm getting you a flannel. You owe us ten coins of washing-up. | 更慘。我去給你拿抹布。你欠我們十文錢的碗。
Flea: And dinner? | 管飯嗎？
Tao: Dinner's not wages. Dinner's just dinner. | 飯不算工錢。飯就是飯。
Flea: What's the catch? | 有什麼圈套？
Wen right: I have been looking for it since last autumn. Do let me know. | 在下從去年秋天找到現在。找到了請告訴我。
narrator hide: Under the dirt, he turned out to be about ten. | 洗掉泥巴，原來他才十歲上下。

chapter 2
backdrop 12
narrator: Wen pawned his second-best brush, and they were in the first round. | 文硯當掉了他第二好的毛筆，他們進了第一輪。
Shen right: One cake of pressed tofu, cut into threads. Begin. | 一塊豆乾，切成細絲。開始。
Jin left: Chefs! Formation! | 大廚們！列陣！
narrator dim: Forty cleavers came down like hail. Tao had one, with a wobbly handle. | 四十把菜刀落下如冰雹。阿桃只有一把，柄還是鬆的。
Tao right: They're so fast. Mine look like shoelaces. | 他們好快。我切的像鞋帶。
Flea left: Don't look at them, miss. Never look at the other fellow's hands. That's how I work. | 別看他們，姑娘。別盯別人的手，我幹活就靠這個。
Tao: Who am I making it for, though? I can't do it for nobody. | 可我是做給誰吃呢？沒人吃，我做不來。
Dun left: Judge has toothache. | 評判牙疼。
Tao: Has she? | 是嗎？
Flea: Clove oil. Left side. Three days. | 丁香油。左邊。三天了。
Tao: Oh, the poor thing! Then it'll have to be soft, and not too hot. | 好可憐！那就得做軟一點，別太燙。
narrator dim: She forgot the forty, and the threads fell from her knife like rain. | 她忘了那四十個人，細絲從刀下如雨落下。
Shen left: Mr Jin's would pass through a needle. Indeed, he has supplied the needle. | 金老闆的穿得過針眼。針還是他自備的。
Jin right: It is gold. | 金的。
Shen: Full marks. And this is thicker, and simmered rather too long, and... | 滿分。這份粗些，又燉得太久，而且……
Tao: Try it on the right side. | 用右邊嚼嚼看。
Shen: ...It is the first thing I have eaten since Monday. Who told you? | ……這是我幾天來吃下的第一口。誰告訴你的？
Tao: Nobody. You looked as if you needed it. | 沒人。你看起來需要。
Shen: That is not a category. Second place. | 評分表上沒這一項。第二名。
narrator hide: She took the bowl away with her, to examine it further. | 她把那碗乾絲帶走了，說要進一步審查。

chapter 3
backdrop 12
narrator: Flea took them shopping. It was like following a small, rude bloodhound. | 小跳蚤帶他們去買菜，像跟著一隻沒禮貌的小獵犬。
Flea right: Not that pork, it was frightened. Not that, it's a goat. | 不要那塊豬肉，牠死前受了驚。那塊也不要，是羊。
Wen left: He has saved us nineteen coins. I keep checking that I still have them. | 他替我們省了十九文。我一直摸摸錢還在不在。
Flea: This crab's good. And that tea's got rain in it, the nice sort. | 這蟹好。那茶裡有雨味，好的那種。
Tao left: Flea, did an old lady ever come by? Small, with a clanking bag? | 小跳蚤，有沒有個老太太來過？矮矮的，包袱叮噹響？
Flea: Her! I had my hand in her pocket, and she put a bun in it. | 她呀！我手伸進她口袋，她往我手裡塞了個包子。
Tao: That's Granny. | 那就是婆婆。
Flea: She took me round all the spices. Made me tell her what each one was like. | 她帶我逛遍香料攤，要我說每樣聞起來像什麼。
Wen: To test you? | 考你嗎？
Flea: S'what I thought. But she never said if I was right. Just listened, sort of hungry. | 我也這麼想。可她從不說對錯，就聽著，像很餓似的。
Tao: She knows every spice there is. Why would she need telling? | 天下香料她都認得，哪還要人告訴她？
Flea: Dunno. She cried a bit at the cinnamon. | 不知道。聞到肉桂，她哭了一下。
Dun left: Chilli? | 辣椒嗆的？
Flea: No, cinnamon. I said it was like being let indoors. | 不，是肉桂。我說它像被人請進屋裡。
Tao: The peach. The cheap tea. "Is it as sweet as it used to be?" | 那顆桃子。便宜的茶。「還像從前那麼甜嗎？」
Wen right: You have a theory? | 你有想法了？
Tao: Only half of one. I don't like the half. | 只有半個。我不喜歡這一半。
narrator hide: She bought some cinnamon, without knowing why. | 她買了些肉桂，也說不出為什麼。

chapter 4
backdrop 2
narrator: The second round was lion's heads, the meatballs as big as a fist. | 第二輪比獅子頭，就是拳頭大的肉丸。
Tao left: You mustn't mince it. You cut it small, and pat it till it agrees. | 不能剁成泥。要切成細粒，拍到它服氣為止。
Flea right: Mine keeps falling apart. | 我的老是散掉。
Tao: You're grabbing. Toss it from hand to hand, as if it wasn't yours. | 你在抓。兩手來回拋，當它不是你的。
Flea: Oh, like a purse! Why didn't you say? | 喔，就像錢包！你怎麼不早說？
Dun left: Good hands. | 好手。
Flea: Nobody's ever said that and not been shouting. | 以前說這話的人，都是邊說邊吼的。
backdrop 12
Shen right: Mr Jin has made an actual lion. It is life size. | 金老闆做了一頭真獅子，和真的一樣大。
Jin left: It roars, if you pull the tail. | 拉牠尾巴，還會吼。
Shen: It is raw in the middle. Miss Tao, five are perfect, and one is the shape of a boot. | 中間是生的。阿桃姑娘，五個完美，一個像靴子。
Flea left aside: That's done it. She'll say it was me. I would. | 完了。她會說是我做的。換我也會。
Tao right: That's my apprentice's. It's his first, and I think it's the best seasoned. | 那是我徒弟做的，他頭一個，我看最入味。
Shen left: So do I. First place. You and Mr Jin are level. | 我也這麼看。第一名。你和金老闆打平了。
Flea right: What's an apprentice? Is it bad? | 徒弟是什麼？很糟嗎？
Wen left: It means that you will be shouted at by somebody who wants you back tomorrow. | 就是有人會吼你，但明天還盼你回來。
Flea: Every tomorrow? | 每個明天？
Tao left: Till we leave. Then we'll find you someone even fussier. | 到我們走為止。然後再給你找個更挑剔的。
narrator hide: That night Wen found his hat on his pillow, only slightly chewed. | 那晚，文硯在枕頭上找到了帽子，只被啃了一點。

chapter 5
backdrop 14
narrator: On the eve of the final, a gilded curtain opened an inch. | 決賽前夜，一道金色轎簾掀開了一寸。
Jin right: Psst. Urchin. How would you like a bed with legs? | 噓，小鬼。想不想要一張有腳的床？
Flea left: What've I got to do? | 要我幹什麼？
Jin: She keeps a little packet in her apron. She looks at it and sighs. It is the secret! | 她圍裙裡藏著一小包東西，常看著嘆氣。那就是秘方！
Flea: It's only... | 那只是……
Jin: Fifty coins. And shoes. Two, matching. | 五十文。再加鞋。兩隻，成對的。
narrator dim: Flea had never had shoes. He thought about them all the way home. | 小跳蚤從沒穿過鞋。他一路想著鞋走回去。
backdrop 3
Flea: Miss? Say a person was offered shoes to pinch something off you. | 姑娘？假如有人拿鞋，叫人偷你的東西。
Tao right: Are they good shoes? | 是好鞋嗎？
Flea: Matching. | 成對的。
Tao: Then that person should take them, before winter. Here's the packet. | 那就該收下，趕在入冬前。喏，紙包給你。
Flea: You can't just GIVE it me! It's not professional! | 你不能就這樣「給」我！這太不專業了！
Tao: I'll look the other way, if it helps. | 要不然我轉過頭去，好嗎？
Wen left: We shall all look the other way. What an interesting wall. | 我們都轉過頭去。好一面有趣的牆。
Flea right: You lot have ruined crime. | 你們把偷東西這行都毀了。
Tao left: Tell him to smell it. And get them a size big. | 叫他聞一聞。鞋要買大一號的。
narrator hide: He took it from her pocket anyway, for the look of the thing. | 他還是從她口袋裡摸走了，做做樣子。

chapter 6
backdrop 14
narrator: Jin opened the packet alone, with tweezers. | 金老闆獨自用鑷子打開了紙包。
Jin right aside: Cinnamon? Plain cinnamon? It smells just like... oh. Like the back step. | 肉桂？普通的肉桂？聞起來像……喔。像後門台階。
backdrop 2
narrator: Forty years ago, a thin boy was washing dishes at the Hearth Inn. | 四十年前，老灶房客棧有個瘦小子在洗碗。
Yun left alone: Little Jin! Are you eating the crusts off those plates? | 小金子！你在吃盤子上剩的餅皮嗎？
Yun: Stop it at once. Here. I burnt this one all over, it's no good to the guests. | 不許吃。拿去。這個我烤焦了，賣不了客人。
narrator dim: She burnt one all over every night. He thought she was a careless cook. | 她每晚都烤焦一個。他還以為她做菜粗心。
Yun: Leaving? To get rich? What on earth for? | 要走？去發財？發財做什麼？
Yun: Well, come back when you're hungry. And wear a vest. | 好吧，餓了就回來。記得穿背心。
backdrop 14
narrator: He had meant to go back when he had one restaurant. Then, when he had ten. | 他本想開了一家酒樓就回去。後來是十家。
Tao left: Flea said you'd been sitting here for three hours. | 小跳蚤說你在這裡坐了一個半時辰。
Jin: She never burnt anything else. Did she? | 她從沒烤焦過別的東西，對吧？
Tao: Not once in her life. | 這輩子一次也沒有。
Jin: I bought her debts so that nobody else could. Then I heard myself being me. | 我買欠條，是怕落到別人手裡。一開口卻又是老樣子。
Tao: Why didn't you just visit? | 那你怎麼不回去看看她？
Jin: Forty restaurants, and not one dish as good as hers. How could I face her? | 四十家酒樓，沒一道菜比得上她。我哪有臉見她？
Tao: You could face her hungry. It's all she asked. | 餓著肚子去見她就行。她只要你這樣。
Jin: Go to bed. I intend to crush you in the morning. | 睡覺去。明天早上我要把你打得落花流水。

chapter 7
backdrop 12
narrator: In the morning, Jin told his chefs what they would be making. | 早上，金老闆告訴大廚們要做什麼。
Jin right: Flatbread. Burnt all over. | 燒餅。整個烤焦。
narrator dim: The forty chefs conferred, and resigned in order of height. | 四十位大廚商量了一下，按高矮依次辭職。
Jin: Come back! I don't know how anything works! Which end of the oven is it? | 回來！我什麼都不會！爐子是哪一頭？
Wen left: We need only stand here, and the bowl is ours. | 我們只要站著不動，碗就是我們的了。
Tao right: Yes. | 對。
Wen: We need only stand quite still, Tao. | 阿桃，只要站著，一動不動。
Tao: I know. | 我知道。
Wen: You are walking. | 你在走了。
Tao: Jin, that's soap. The flour's in the sack. Take your rings off. | 金老闆，那是皂角。麵粉在袋子裡。戒指拿下來。
Jin left: Why are you helping me? | 你為什麼幫我？
Tao: I can't watch. Dun, light his fire. Flea, tell him when it's ready. | 我看不下去。大墩生火。小跳蚤，好了就叫他。
Dun left: Sleeves. | 袖子。
Jin right: Nobody has rolled up my sleeves since... It's sticky! I had forgotten that it's sticky! | 從沒人替我捲過袖子……好黏！我都忘了麵是黏的！
Flea left: He's not bad, for a customer. | 當客人來說，他還不賴。
Wen right: We have eleven minutes left for our own dish. | 我們自己的菜，只剩不到一刻鐘了。
Tao left: Plenty. Put the kettle on. | 夠了。燒壺水。

chapter 8
backdrop 12
narrator: The gong sounded. Eight hundred stalls fell silent, for the first time on record. | 鑼聲響起。八百個攤子頭一回全都安靜了。
Shen right: The final round. Mr Jin, what is this object? | 決賽。金老闆，這是什麼東西？
Jin left: A flatbread, madam. I made it myself. | 燒餅，會長。我親手做的。
Shen: It is entirely crust. | 整個都是脆皮。
Jin: It is meant for a boy who likes the edges. I did not know how else to say it. | 是給一個愛吃脆邊的孩子的。我不知道還能怎麼說。
narrator dim: Madam Shen bit it, on the right side, and was quiet. | 沈會長用右邊咬了一口，沒有說話。
Shen: It is badly made, and I should like to write to my mother. Miss Tao? | 做得很差，可我想寫信給我娘了。阿桃姑娘？
Tao left: A cup of tea. | 一杯茶。
Shen: For the final of the Guild Contest. | 在公會大賽的決賽上。
Tao: You've tasted two hundred dishes today. I didn't think you'd want another. | 你今天嚐了兩百道菜。我想你不會想再吃了。
Shen: It has cloves in it. | 裡頭有丁香。
Tao: And there's a stool behind you. Dun's found a dentist, for after. | 你身後還有張凳子。大墩找了個牙醫，待會兒看。
Dun right: Gentle one. Checked. | 手輕的。查過了。
Shen left: Thirty years I have judged this contest. Nobody has ever noticed that I stand. | 我當了三十年評判，沒人發現我一直站著。
Wen right aside: Is that a category? Oh, let it be a category. | 這算一項嗎？求求你，就算一項吧。
Shen: I shall give my verdict when I have finished this. It may be some time. | 等我喝完再宣判。可能要一陣子。
Flea right: She's took her shoes off. | 她把鞋脫了。
narrator hide: The crowd waited. Somebody sold it peanuts. | 眾人等著。有人趁機賣起了花生。

chapter 9
backdrop 12
narrator: At sunset, the head of the Guild rose, much refreshed. | 日落時分，會長站起身來，神清氣爽。
Shen right: Tea is not a dish. The winner is Mr Jin. | 茶不算菜。優勝者是金老闆。
Tao left: Oh. Well done, Jin. Really. | 喔。恭喜你，金老闆。真心的。
Jin right: I won? With my own hands? The bowl is mine! The secret, at last! | 我贏了？靠我自己的手？碗是我的了！秘方終於到手！
backdrop goods 3
narrator: He snatched it from the pole, and turned it over. | 他從竿子上搶下碗，翻了過來。
backdrop 12
Jin: "A". | 「一件」。
Wen left: The indefinite article. | 量詞。
Jin: I have come nine hundred miles, and been bitten by a goose, for "a"? | 我走了九百里，還被鵝咬過，就為了「一件」？
Tao: "Do not follow me without a". It's only a letter, Jin. It's only ever been a letter. | 「……除非一件」。這只是封信，一直都是。
Jin: Then it is addressed to you. Take it, before I have it valued. | 那它是寫給你的。拿去，趁我還沒找人估價。
Tao: Come with us. Properly, I mean, not behind a tree. | 跟我們一起走吧。正大光明地，別躲在樹後。
Jin: I could not possibly. I may happen to be going the same way, at the same speed. | 那怎麼行。我只是碰巧同路，又碰巧同樣快。
Shen left: Yun went north, by the Gate. And I am in want of a nose. Is that boy spoken for? | 雲婆婆往北，過關去了。我缺個鼻子，那孩子有主了嗎？
Flea right: Is she fussier than you, miss? | 姑娘，她比你還挑剔嗎？
Tao: Much. | 挑剔多了。
Flea: Is there a bed? | 有床嗎？
Shen: With legs. | 有腳的。
Flea: Then I'll give her fan back. Bye, miss. You smell like dinner. That's a compliment. | 那我還她扇子。再見姑娘，你聞起來像晚飯。這是誇你。
Tao: I know it is. | 我知道。
Wen right: How odd. There are ten coins in my pocket, and my second-best brush. | 怪了。我口袋裡有十文錢，還有我第二好的毛筆。
narrator hide: They heard him go, all the way across the market. The shoes were a size big. | 他一路穿過集市，腳步聲清清楚楚。鞋大了一號。
