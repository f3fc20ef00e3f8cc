# Tuo brings Dun his old guard's armour, and the Hearth's geese lay an egg in the woodpile.
person 55 DunArmour | Dun | 大墩
activity 7

chapter 0
backdrop 4
narrator hide: A camel came up the street of the Hearth Inn, which had never happened before. | 一頭駱駝走上老灶房那條街，這可是頭一遭。
Tuo right: LITTLE DUN! Come here, let me look at you! | 小墩！過來，讓我瞧瞧！
Dun left: Tuo. | 駝姐。
Tuo right: One word! Still one word! I've come a thousand miles, and I get one word. | 一個字！還是一個字！我走了幾千里，換來一個字。
Tao left: Tuo! Come in, come in. Are you hungry? | 駝姐！快進來。餓不餓？
Tuo right: Starving. But first: Little Dun, you left this at the well seven years ago. | 餓扁了。先說正事：小墩，七年前你把這丟在井邊。
narrator dim: She dropped a great bundle at his feet. In it were a red coat, a steel vest, and a helmet. | 她把一大包丟在他腳邊：紅袍、鐵背心和頭盔。
Dun left: My armour. | 我的盔甲。
Tuo right: I polished it every spring. Don't ask me why. I'm sentimental about steel. | 每年春天我都擦一遍。別問為什麼，我對鐵有感情。
backdrop 1
narrator hide: Inside, the Hearth was cold. The stove had gone out, and nobody had lit it again. | 店裡冷冰冰的。灶熄了，沒人再生火。
Tao left: We're out of firewood. Well, we've got firewood. We can't reach it. | 柴燒完了。不對，柴是有，只是拿不到。
Cat right: While you were away, the geese ran the inn with me. They have taken the woodpile. | 你們不在時，鵝跟我一起管店。牠們把柴堆佔了。
Wen right: There is a nest in it. With an egg. And a mother goose on the egg. | 柴堆裡有個窩，窩裡有顆蛋，蛋上坐著母鵝。
Tao left: Nobody's been near it for three days. Not Jin, not me. She bit the broom. | 三天沒人敢靠近，連我也不敢。她把掃把咬了。
Tuo right: A goose. You're all afraid of one goose? | 一隻鵝。你們全怕一隻鵝？
Yun right: Go and try, Tuo. I'll put the kettle on. Oh, no. I can't. | 你去試試，駝姐。我去燒水。哦，不行，沒柴。
Tuo right: Little Dun will go. He's guarded gold across a desert. | 小墩去。他護送過金子穿過沙漠。
Dun left: A goose. | 是鵝啊。
Tuo right: Still? You're still afraid of geese? You, who fought off forty bandits at the Red Pass? | 還怕？你還怕鵝？在紅隘口打退四十個土匪的你？
Dun left: Bandits don't bite. | 土匪不咬人。
narrator hide: Everyone looked at the armour. Then everyone looked at Dun. | 大家看著盔甲，又看著大墩。

chapter 1
backdrop 1
narrator hide: It took Dun a long time to buckle it all on. Nobody hurried him. | 大墩花了好久才把盔甲扣好。沒人催他。
DunArmour left: Ready. | 好了。
Tuo right: There he is. The Red Pass guard. You look exactly the same, only wider. | 這才像樣。紅隘口的鏢師。一點沒變，只是寬了些。
Tao right: Dun, you look like you could lift the inn. Could you just lift some wood? | 大墩，你看起來能把店舉起來。能不能只舉點柴？
DunArmour left: Try. | 試試。
backdrop 2
narrator hide: Behind the kitchen, the woodpile. On the woodpile, the nest. On the nest, the goose. | 廚房後面是柴堆，柴堆上是窩，窩上是那隻鵝。
narrator dim: The goose opened one eye. Dun stopped. The goose opened the other eye. Dun stepped back. | 鵝睜開一隻眼，大墩停住。又睜開一隻，大墩退後。
Tuo right: Forward, Little Dun! Shield up! | 往前，小墩！盾舉起來！
DunArmour left: No shield. | 沒有盾。
Wen right: Take this. It is the lid of the big pot. | 拿這個，大鍋的鍋蓋。
narrator dim: Dun went forward behind the pot lid. The goose stood up, very tall, and hissed. | 大墩舉著鍋蓋往前。鵝站起來，伸長脖子嘶嘶叫。
narrator dim: There was a sound like a bell. It was the goose, biting the helmet. | 傳來一聲像敲鐘的聲音，是鵝在咬頭盔。
Tuo right: It's working! The helmet's working! | 有用！頭盔有用！
DunArmour left: Loud. | 好吵。
narrator dim: Dun reached into the woodpile, took one stick, and walked backwards the whole way home. | 大墩伸手從柴堆抽出一根柴，一路倒退回來。
Tao right: One stick! Dun, you brave, brave man! | 一根柴！大墩，你真勇敢！
Yun right: One stick makes one cup of tea. I'll have it, thank you. | 一根柴只夠燒一杯茶。我喝了，謝謝。
Tuo right: Again, Little Dun! Forty bandits! | 再去，小墩！四十個土匪！
DunArmour left: Forty-one. | 四十一個。
Cat right: He counts the goose as a bandit. That is fair. | 他把鵝也算成土匪了。很公道。
narrator hide: By evening there was enough wood for lunch, and the helmet rang like a temple. | 到傍晚，柴夠做午飯了，頭盔響得像座廟。

chapter 2
backdrop 3
narrator hide: That night the Hearth was warm again, and full of Tuo's stories, which were all loud. | 那晚老灶房又暖了，滿屋都是駝姐大嗓門的故事。
Tuo right: And then Little Dun picked up the whole cart, with the camel still tied to it! | 然後小墩把整輛車舉了起來，駱駝還綁在上面！
Wen left: Was the camel all right? | 駱駝沒事吧？
Tuo right: The camel was insulted. It never forgave him. | 駱駝覺得受辱了，從此不原諒他。
Tao left: Where's Dun gone? His tea's getting cold. | 大墩去哪兒了？他的茶要涼了。
Cat right: Outside. By the woodpile. In his tin hat. I do not understand him. | 外面，柴堆旁，戴著他的鐵帽子。我搞不懂他。
backdrop 2
narrator hide: Dun sat on an upturned bucket, in his armour, three steps from the goose. | 大墩穿著盔甲坐在倒扣的水桶上，離鵝三步遠。
Tao left: Dun? What are you doing out here? | 大墩？你在外面做什麼？
DunArmour right: Fox. In the lane. I saw it. | 狐狸。巷子裡。我看見了。
Tao left: So you're guarding her? The goose? | 所以你在守著她？那隻鵝？
DunArmour right: And the egg. | 還有蛋。
narrator dim: The goose looked at Dun. Dun looked at the goose. Neither of them moved. | 鵝看著大墩，大墩看著鵝，誰也不動。
Tao left: Aren't you frightened? | 你不怕嗎？
DunArmour right: Very. | 很怕。
Tao left: Then why? | 那為什麼？
DunArmour right: She is too. | 她也怕。
narrator dim: Tao sat down on the step beside him, and put her shawl round his helmet, for the cold. | 阿桃在他身旁坐下，把披肩圍在他頭盔上擋風。
Tao left: I'll bring you a bowl of noodles. And one for her, if she eats noodles. | 我給你端碗麵來。也給她一碗，如果她吃麵。
narrator dim: She did. She ate them from the pot lid, with her eyes on the lane. | 她吃。她從鍋蓋上吃麵，眼睛一直盯著巷子。
DunArmour right: Good goose. | 好鵝。
narrator hide: It was the first time anyone had heard Dun say that. The goose did not bite him all night. | 大家頭一回聽大墩這麼說。那一整夜，鵝沒咬他。

chapter 3
backdrop 2
narrator hide: Before dawn, something moved at the end of the lane. Two green eyes, low to the ground. | 天亮前，巷尾有東西在動。兩隻綠眼睛，貼著地面。
narrator dim: The goose stood up on the nest, hissing. Dun stood up from his bucket. | 鵝在窩上站起來嘶叫。大墩從水桶上站了起來。
DunArmour left: Go home, fox. | 回家去，狐狸。
narrator dim: The fox looked at the angry goose, and at Dun, who was the size of a door and shining. | 狐狸看看生氣的鵝，又看看門一樣大、發亮的大墩。
narrator dim: It went home. It has never come back to that lane, and it tells its children why. | 牠回家了，再沒來過那條巷子，還跟孩子講為什麼。
Tuo left: I heard! I saw from the window! Little Dun, the Red Pass all over again! | 我聽見了！從窗口看見了！小墩，又是紅隘口！
DunArmour right: Quiet. Listen. | 安靜。聽。
narrator dim: From under the goose came a small sound. Tap. Tap. Then a crack. | 鵝底下傳來小小的聲音。叩、叩，接著「喀」一聲。
Tao left: The egg! Everyone, the egg! | 蛋！大家快來，蛋！
Wen right: I have written down the time. It is the hour of the rabbit. | 在下記下時辰了，是卯時。
Yun right: Write down that it's cold, too. Someone fetch a blanket for that boy. | 也記下天冷。誰拿條毯子給那孩子。
narrator dim: The goose stood aside. In the nest sat a wet, grey, very small gosling. | 母鵝讓開了。窩裡坐著一隻濕濕灰灰的小雛鵝。
Cat right: Another one. As if the inn did not have enough management. | 又來一個。好像店裡管事的還不夠多。
narrator dim: The gosling opened its eyes. The first thing it saw was a shining steel helmet. | 雛鵝睜開眼，第一眼看到的是一頂閃亮的頭盔。
DunArmour right: Hello. | 你好。
narrator dim: The gosling climbed out of the nest and walked straight to Dun, and sat on his boot. | 雛鵝爬出窩，直直走向大墩，坐在他的靴子上。
Tuo left: Oh, no. It thinks you're its mother. | 糟了。牠以為你是牠娘。
Tao left: Dun, you're a mother goose. | 大墩，你當鵝媽媽了。
DunArmour right: Oh. | 哦。
narrator dim: The mother goose looked at Dun for a long time. Then she lay down and went to sleep. | 母鵝看了大墩好久，然後趴下睡著了。
narrator hide: It seemed to the others that she had found someone to take the night watch. | 大家覺得，她是找到值夜班的人了。

chapter 4
backdrop 1
narrator hide: From that morning, wherever Dun went, a small grey gosling went after him. | 從那天早上起，大墩走到哪兒，小灰鵝就跟到哪兒。
Wen right: It followed him to the well. It followed him to the market. It followed him to the privy. | 跟他到井邊，跟他到市場，跟他到茅房。
Tao right: It sits on his foot while he serves. The guests love it. They order more tea. | 他端菜時牠坐在他腳上。客人喜歡，多點了茶。
Dun left: It's small. | 牠很小。
Tao right: Dun, you're not afraid of it? | 大墩，你不怕牠？
Dun left: It's mine. | 牠是我的。
Yun right: And when it's big, and it bites? | 等牠長大了，咬人呢？
Dun left: Helmet. | 戴頭盔。
backdrop 4
narrator hide: Three days later Tuo loaded her camel for home, and Dun walked her to the end of the street. | 三天後，駝姐裝好駱駝要回去，大墩送她到街尾。
Tuo right: Keep the armour, Little Dun. No more deserts for you. But a goose is a fine thing to guard. | 盔甲留著，小墩。不用再走沙漠了，但鵝也值得守。
narrator dim: Dun bowed to her, the deep bow of a guard to the master of his caravan. | 大墩向她深深一鞠躬，是鏢師對鏢頭的禮。
Tuo right: Seven years I polished it. I told myself it was for selling. Nobody buys old armour. | 擦了七年，說是要賣。誰買舊盔甲啊。
Dun left: Come back. | 再來。
Tuo right: Two words! He's never said two words together to me in his life! | 兩個字！他從沒跟我連說過兩個字！
Dun left: Three. Come back soon. | 三個。早點來。
narrator dim: Tuo went off down the road, laughing so hard that the camel looked round at her. | 駝姐笑著上路，笑得駱駝都回頭看她。
backdrop 1
narrator hide: Dun wears the helmet on market days now, for the geese there. The armour hangs by the door. | 如今趕集日大墩都戴頭盔防鵝，盔甲掛在門邊。
Tao left: Dun, what's its name? The little one. | 大墩，牠叫什麼名字？那隻小的。
DunArmour right: Little Dun. | 小墩。
Cat right: That is taken. But I suppose there is room at this inn for two. | 這名字有人用了。不過這店大概容得下兩個。
narrator hide: The little grey gosling went into the kitchen after Dun, and sat on his boot. | 小灰鵝跟著大墩進了廚房，坐在他的靴子上。
