# Cloud: a hill inside a cloud, snail noodles that guests can smell from three valleys, and then run from.
story 17

chapter 0
backdrop 6
narrator hide: At the foot of the hills, Feng's string gave a tug to the north. | 到了山腳，風箏客的線往北一扯。
Feng right: That's me, then. Eat sitting down, all of you. I will, sometimes. | 我該走了。你們都要坐著吃飯。我嘛，偶爾。
Tao left: Every day! And fly us a kite now and then. | 要天天！偶爾也放只風箏給我們看。
Dun left: ...I'll look up. | ……我會抬頭。
narrator hide: The road climbed, and climbed, into a cloud that did not move. | 山路一直往上爬，爬進一朵不動的雲裡。
Wen left: I can't see my ledger. I can't see my own hand. Is it still there? | 在下看不見帳本，也看不見自己的手。手還在嗎？
Tao right: It's holding my sleeve. Very tightly. | 在，正死死抓著我的袖子。
Yun right: Keep climbing. A fog is only a cloud that came down to see who's walking. | 繼續爬。霧不過是雲下來看看誰在走路。
narrator dim: Then, out of the white, came a smell. | 忽然，白茫茫裡飄來一股味道。
Dun left: Something's died. | 有東西死了。
Wen left: Something has died, been pickled, and died again. | 有東西死了，醃過，又死了一次。
Tao right: Or... it's lunch. It's sour, and hot, and something's boiling. | 也可能……是午飯。又酸又辣，還在滾。
Yun right: What smell? I can't smell a thing. It's very peaceful. | 什麼味道？我什麼都聞不到。清靜得很。
Tao left: Then you lead, Granny, and we'll hold our noses. | 那婆婆帶路，我們捏著鼻子跟。
Yun: No. You follow your nose. For once, yours is the best in the family. | 不，你跟著鼻子走。這回全家數你鼻子最靈。
backdrop 25
narrator: Out of the cloud came a roof, two lanterns, and a sign: Cloud Inn. | 雲裡冒出一片屋頂、兩盞燈籠、一塊招牌：白雲間。
Luo right: Guests! Come in, come in! Oh, please don't run away. | 有客人！快請進！哎，拜託別跑。

chapter 1
backdrop 25
narrator: Cloud Inn sat on top of the hill, with the cloud inside it as well as out. | 白雲間蓋在山頂，雲在屋外，也在屋裡。
Luo right: Luo. Cook, host and keeper of the pot. Sit, sit! You'll want noodles. | 我姓羅，人稱螺叔。掌勺、掌櫃、看鍋。坐！
Tao left: We'd love noodles. What's in them? | 好啊，來碗粉！裡面放了什麼？
Luo: River snails, boiled all night. And sour bamboo shoots, pickled a whole year. | 螺螄熬了一整夜。還有酸筍，醃足一年。
Wen left: Ah. So that is the smell. One had hoped it was a dead mule. | 啊，原來是這個味。在下還盼著是頭死騾子。
narrator dim: A traveller came in out of the fog, sniffed once, and went straight back out. | 一位旅人從霧裡進門，吸了一口氣，掉頭就走。
Luo: There he goes. They all climb three hours after that smell, and then they run. | 又走一個。大家循著味爬三個時辰，到門口就跑。
Tao: Why do they climb, if they don't like it? | 不喜歡，幹嘛還爬上來？
Luo: In this fog the smell's the only road. It brings them in, then chases them off. | 霧這麼大，味道就是路。引人上山，又把人嚇跑。
Yun right: Well, I'm staying. A big bowl, please, and extra of the sour bits. | 我不走。大碗，酸筍多放。
Luo: Madam! You're the first in a month. Doesn't it trouble you? | 老人家！您是這個月頭一個。您不怕這味？
Yun: I can't smell a thing. At last, a kitchen where I'm the lucky one. | 我什麼都聞不到。總算有間廚房，輪到我佔便宜。
narrator dim: Granny slurped a whole bowl, while the others watched through their sleeves. | 婆婆呼嚕嚕吃完一大碗，其他人摀著袖子看。
Yun: Hot and soft, and they slide down. The best noodles west of the Hearth. | 又燙又軟，滑溜溜的。老灶房以西，數這碗最好。
Tao left: Then I'm trying it. Dun, if I fall over, catch me. | 那我也吃。大墩，我要是倒了，接住我。
Dun right: Ready. | 接好了。
narrator dim: Tao held her breath, took one mouthful, and then forgot to breathe at all. | 阿桃屏住氣吃了一口，然後就忘了喘氣。
Tao: Oh. Oh no. It's wonderful. I'll have to smell like this for ever. | 喔。糟了，太好吃了。我這輩子都得是這個味了。

chapter 2
backdrop 2
narrator: Luo's kitchen was one great pot, and a wall of jars. | 螺叔的廚房只有一口大鍋，和一整面牆的罈子。
Luo right: The snails go in at sunset. By morning the broth's as red as a lantern. | 螺螄日落下鍋，到了早上，湯紅得像燈籠。
Tao left: And the shoots? Which jar? | 酸筍呢？哪一罈？
Luo: Don't open them all at once. I did that once. The birds left the hill. | 千萬別一起開。我開過一回，山上的鳥全搬家了。
Wen left: Tao, I am writing it all down. Forgive my voice: I have a peg on my nose. | 阿桃，在下都記下了。鼻子夾著夾子，見諒。
Tao right: Wen, you sound like a goose. | 文硯，你聽起來像隻鵝。
Dun left: Where? | 哪裡？
Wen right: It is me, Dun. Only me, with a peg. | 是在下，大墩。只是夾著夾子。
narrator dim: Tao lifted one lid, and all her tears came out to see what was going on. | 阿桃掀開一個罈蓋，眼淚全跑出來看熱鬧。
Tao left: It smells like... a sock that went to war. | 這味道像……一隻上過戰場的襪子。
Luo right: A year in the jar. The longer, the sourer, and the better the broth. | 在罈裡醃一年。越久越酸，湯越好。
Yun left: Like people. | 跟人一樣。
Luo: Madam? | 老人家？
Yun: The sour ones keep longest. Look at me. | 酸的最耐放。看看我。
Tao right: Granny, you're not sour. You're... bracing. | 婆婆，你不酸。你是……提神。
Yun: Flatterer. Stir the pot. | 嘴甜。去攪鍋。

chapter 3
backdrop 25
narrator: In the afternoon the cloud grew warm, and Luo brought out a black jelly. | 午後雲霧悶熱，螺叔端出一盤黑亮的龜苓膏。
Luo right: Herbal jelly. It cools you down after the noodles. Good for the heart. | 龜苓膏。吃完粉，降降火。養心的。
Wen left: It is very black. Is it meant to be quite so black? | 好黑。它本來就該這麼黑嗎？
Luo: Black as the inside of a cloud at midnight. Try it. | 黑得像半夜的雲肚子。嚐嚐。
narrator dim: Wen tried it. His whole face folded up, like a letter. | 文硯嚐了一口，整張臉摺了起來，像封信。
Wen: Bitter. Bitterer than the examiners. | 苦。比考官還苦。
Luo: Bitter first, then honey. Life's the same, only the honey's harder to find. | 先苦，後澆蜜。人生也一樣，只是蜜難找些。
Tao left: Honey, then! And what else? Something that crunches? | 那就澆蜜！還加什麼？要有會脆的！
Luo: Honey or osmanthus, or both. But the cutter does the cutting. Hands off. | 蜜或桂花，或兩樣都要。刀架自己會切，別伸手。
narrator dim: On the bench a wooden cutter clicked by itself, cutting the jelly in squares. | 檯上的木刀架喀喀作響，自己把膏切成方塊。
Dun right: Who's working it? | 誰在動它？
Luo right: The wind. It comes through the cloud and turns the little wheel. | 是風。從雲裡穿過來，轉動小輪子。
Dun left: ...Good wind. | ……好風。
Yun right: Mine without honey, and very cold. Cold, I can still taste. | 我的不要蜜，要冰。冰，我還嚐得出。
Tao left: Granny, the honey's the best part! | 婆婆，蜜才是最好的部分！
Yun: For you. I've had my honey. It's you lot. | 對你是。我的蜜早有了，就是你們幾個。

chapter 4
backdrop 2
narrator: Next morning Luo steamed a cake in layers, one flavour over another. | 隔天早上，螺叔蒸了一籠馬蹄糕，一層疊一層。
Luo right: Water chestnut cake. Brown sugar, coconut, osmanthus: three slices a stack. | 馬蹄糕。紅糖、椰汁、桂花，三片疊一塊。
Wen left: Three slices of three flavours... exactly ten kinds. I have checked. | 三種口味疊三片……剛好十種。在下驗算過了。
Luo: Ten. My wife used to say there's an eleventh, and nobody's ever found it. | 十種。我老伴說有第十一種，誰也沒找到。
Tao left: I'll find it! Coconut, coconut, and... lunch! | 我來找！椰汁、椰汁，再加……午飯！
Wen: Lunch is not a flavour. | 午飯不是口味。
Tao: It's the best flavour. | 是最好的口味。
narrator dim: The cake was sweet and soft and smelled of nothing. On that hill, a miracle. | 糕又甜又軟，一點味也沒有。在這山上算是神蹟。
Tao: Luo, why hide this in the kitchen? Give it to the guests at the door! | 螺叔，這怎麼藏在廚房？拿去門口給客人啊！
Luo right: At the door? Before the noodles? | 在門口？比粉還先？
Tao: Sweet at the door, and sour at the table. By then they're too happy to run. | 門口先甜，桌上再酸。到那時，他們樂得跑不動。
Dun right: That's how she got me. Flatbread first. | 她就是這樣留住我的。先給燒餅。
Wen left: And me, with a door on my head. Less sweet. | 在下是被門板砸中留下的。沒那麼甜。
Luo right: My wife said the same. I never listened. The noodles were my pride. | 我老伴也這麼說。我沒聽，粉是我的驕傲。
Tao right: Your pride can go second. Pride keeps better than cake. | 驕傲可以排第二。驕傲比糕耐放。
Luo: ...She'd have liked you. She liked bossy people. | ……她一定喜歡你。她就喜歡愛管事的人。

chapter 5
backdrop 18
narrator: That night the cloud went down the hill, and the valley lay under the stars. | 那夜雲退下了山，整座山谷躺在星空底下。
Tao left: Luo, how did you end up on a cloud, cooking the smelliest thing in the land? | 螺叔，你怎麼會在雲頂上，煮天下最臭的東西？
Luo right: My wife grew up down there. Her father went up this hill in fog, and was lost. | 我老伴在山谷長大。她爹在霧裡上山，再沒下來。
Luo: She said a lamp's no use in fog. You can't see a lamp. But you can smell a pot. | 她說霧裡點燈沒用，看不見燈。可是聞得到鍋。
Wen left: So the noodles are... a lighthouse. | 所以那鍋粉……是座燈塔。
Luo: One you smell three valleys off. She boiled it every night for thirty years. | 隔三座山都聞得到的燈塔。她每晚熬，熬了三十年。
Tao left: And since she's gone, you boil it. | 她走了以後，換你熬。
Luo: Every night. And every night they follow it up, and then they run. | 每晚都熬。每晚都有人循味上來，再跑掉。
Yun right: They don't run from you. They run from the sock that went to war. | 他們不是怕你，是怕那隻上過戰場的襪子。
Luo right: Hm. They're alive, though, running. She'd call that a good night. | 嗯。不過跑得動，就是活著。她會說是個好夜。
Dun left: I guarded caravans. Fog's the worst. | 我押過商隊。霧最可怕。
Dun: Once we followed a smell of bread. All forty of us lived. | 有回我們跟著麵包香走，四十個人全活了。
Tao right: Dun! You never told me that! | 大墩！你從沒說過！
Dun: You only ever ask what's for lunch. | 你只問過午飯吃什麼。
Yun right: Luo, your wife was a clever woman. Cleverer than a lamp. | 螺叔，你老伴是個聰明人，比燈聰明。
narrator hide: Down in the valley the lamps went out, one by one. The pot on the hill went on. | 山谷裡的燈一盞盞熄了，山頂的鍋還在熬。

chapter 6
backdrop 25
narrator: In the morning Wen painted a sign, and Dun stood at the door with cake. | 早上文硯寫了塊牌子，大墩端著一盤糕站在門口。
Wen left: "The smell is the inn. The inn is very nice. Please do not flee." | 「此味即本店。本店甚好。請勿逃跑。」
Tao right: "Please do not flee" is a bit much. | 「請勿逃跑」有點過分了吧。
Wen: I had "Please do not scream". Madam struck it out. | 原本寫「請勿尖叫」，老夫人劃掉了。
Yun right: Nobody screams at an inn that gives out cake. | 有糕吃的店，沒人會尖叫。
narrator dim: A merchant came up out of the fog, gasping, his hand already over his nose. | 一個商人從霧裡爬上來，喘著氣，手已摀住鼻子。
Dun left: Cake. | 糕。
narrator dim: The merchant looked at the cake, and up, and up, at Dun. He took the cake. | 商人看看糕，抬頭，再抬頭，看看大墩，接過了糕。
Tao right: Now sit, and have some noodles. You climbed three hours for them! | 請坐，來碗粉。你爬了三個時辰呢！
narrator dim: He sat. He ate. He wept a little, from the shoots, and asked for more. | 他坐下，吃了，被酸筍嗆出點眼淚，又要了一碗。
Luo right: He's asked for more. Nobody's asked for more since... | 他再要一碗。自從……就沒人再要過。
Yun left: Since your wife cooked it. Well, now somebody has. Fetch the bowl. | 自從你老伴掌勺以後。現在有人要了，快去盛。
Wen left: By noon, eleven guests, and not one has fled. Two did scream, but quietly. | 到中午十一位客人，沒人逃跑。兩位尖叫，很小聲。
Tao right: Dun, how many cakes have gone? | 大墩，發了幾塊糕？
Dun left: Eleven. And four for me. | 十一塊。我自己吃了四塊。
Dun: Checking them. | 驗貨。

chapter 7
backdrop 25
narrator: On the last night the fog came back, thicker than milk, and a bell rang below. | 最後一夜大霧又來，比牛奶還濃。山下有鈴聲。
Luo right: That's a mule bell. A caravan's lost on the hill. | 是騾鈴。有支商隊困在山上了。
Dun left: How many? | 多少人？
Luo: Twenty, maybe, and the mules. If they keep going, they'll walk off the edge. | 大概二十個，還有騾子。再往前走，會走下懸崖。
Tao right: Then we'll cook them up here. Biggest pot, Luo! All the shoots! | 那就把他們煮上來！最大的鍋，螺叔！酸筍全下！
Wen left: Tao, you mean cook for them. Please say "for". | 阿桃，是煮「給」他們吃。請說清楚。
Luo right: All the shoots? Every jar at once? The birds... | 酸筍全下？所有罈子一起開？那些鳥……
Yun left: The birds will manage. Open them. | 鳥自己會想辦法。開。
backdrop 2
narrator hide: They opened every jar. Below, a whole flock changed its mind about the hill. | 罈子全開了。山下某處，一整群鳥決定另找座山。
Tao right: Wen, fan it! Fan it down the hill! | 文硯，搧！往山下搧！
Wen left: I am fanning with the ledger. It is the ledger's finest hour. | 在下用帳本搧。這是帳本最光榮的時刻。
Dun left: I'll go to the edge, and call. | 我到崖邊去喊。
Yun right: Sing, Dun. Something loud. Your voice will carry further than the smell. | 大墩，唱歌，大聲點。你的嗓子比味道傳得遠。
Dun: Don't know songs. | 我不會唱歌。
Tao right: Then shout the menu! | 那就喊菜單！
backdrop 25
narrator: All night a great voice called "NOODLES!" into the fog, and the smell went too. | 整夜都有個大嗓門朝霧裡喊「吃粉啦！」
narrator hide: At dawn, twenty coughing travellers and nine mules came out of the cloud. | 天亮時，二十個旅人九頭騾，鼻子打頭走出了雲。

chapter 8
backdrop 25
narrator: Cloud Inn had never been so full: mules in the yard, and a merchant on the roof. | 白雲間從沒這麼滿過。騾子擠滿院，屋頂坐著商人。
Luo right: Twenty bowls! I've never cooked twenty bowls. Not once, not ever. | 二十碗！我從來沒煮過二十碗。一次都沒有。
Tao left: Noodles, snails, shoots, peanuts! Cake at the door, and jelly after! | 粉、螺、酸筍、花生！門口發糕，飯後龜苓膏！
Wen left: The caravan master asks what that smell was. I told him "rescue". | 商隊頭子問那是什麼味。在下說，是「救命」。
Dun right: He wants to pay double. | 他要付雙倍。
Luo right: Double! For snail noodles! Nobody has ever... | 雙倍！吃螺螄粉！從沒人……
Yun left: Take it. And tell him to send his friends. Up the hill, by the nose. | 收下。叫他介紹朋友來。上山，跟著鼻子走。
narrator dim: The caravan master ate three bowls, wept twice, and wrote a poem on the wall. | 商隊頭子吃了三碗，哭了兩回，還在牆上題了首詩。
Wen right: It is not a good poem. It rhymes "snail" with "snail". | 詩不怎麼樣。「螺」跟「螺」押韻。
Luo right: It's staying on the wall. For ever. | 這首詩留在牆上，永遠。
Tao left: Luo, will you be all right now? On your own? | 螺叔，以後你一個人，行嗎？
Luo: On my own? With twenty guests a night, and mules? | 一個人？每晚二十個客人，還有騾子？
Luo: He says they'll come this way every season now. Smell and all. | 他說以後每季都走這條路。連味道一起。
Yun left: Of course they will. Nobody forgets what found them in the fog. | 當然。誰會忘了在霧裡找到自己的東西？
Luo: My wife would be unbearable about this. | 我老伴要是在，肯定得意得不得了。
Yun: Good. Somebody should be. | 很好。總得有人得意。

chapter 9
backdrop 25
narrator: On the morning they left, the cloud lifted, and they saw the whole road west. | 動身那天早上，雲散了，往西的路看得一清二楚。
Luo right: Take a jar of shoots. For the road. | 帶一罈酸筍，路上吃。
Wen left: Sealed, I trust? Very, very sealed? | 封好了吧？封得非常、非常好吧？
Luo: Three layers of wax. And a prayer. | 三層蠟，外加一句禱告。
Dun left: I'll carry it. At arm's length. | 我來背。伸長手臂背。
Tao left: Luo, which way to the vinegar? Granny says it's past the river. | 螺叔，醋往哪走？婆婆說過了河就是。
Luo: Vinegar? Over the next hill is Pine. Ask the old man who keeps the fire. | 醋？翻過下座山是松風館，去問那個守火的老頭。
Yun right: Is he still alive? Good heavens. He was old when I was young. | 他還活著？老天，我年輕時他就老了。
Tao left: Granny, you know him? | 婆婆，你認識他？
Yun: Everybody knows him. That's his trouble. | 誰不認識他。他就麻煩在這裡。
backdrop 6
narrator: The road went down into green valleys, and up again into the pines. | 路往下進了青翠的山谷，又往上鑽進松林。
Wen left: Tao, I have smelled of snails for a week. My ledger smells of snails. | 阿桃，在下一身螺味一星期了，連帳本都是。
Tao right: It smells of lunch. Lunch is a lovely smell. | 是午飯的味道。午飯最好聞了。
Yun right: Stop complaining. I can't smell any of you, and I'm very happy. | 別抱怨。你們我一個都聞不到，開心得很。
Dun left: Granny. Coat. | 婆婆，外套。
Yun: I know, I know, it's on. You're all as bad as each other. | 知道，知道，穿著呢。你們一個比一個囉嗦。
