# Tower: three days in the examination cells, and the families who wait across the square.
story 30

chapter 0
backdrop 35
narrator hide: Across the square from the examination hall stood the Tower, a teahouse on a terrace. | 貢院對面的廣場邊，有座高台茶樓，叫望月台。
narrator: From its terrace you could see the cells, and families sat there all day to look at them. | 從台上望得見號房，家屬整天坐在那兒望著。
backdrop 2
narrator dim: The key was under the pot, as Zhu had said, and on the pot was a note. | 鑰匙果然在鍋底下，鍋上還有張字條。
Tao left: "Gone to the examination. Help yourselves. Back in three days, or three years. Gu." | 「應試去也。請自便。三日後回，或三年後。顧」
Yun right: At last, a man who writes an honest note. | 總算有個人留的字條是老實的。
narrator dim: The yard was full of ice. Gu cut it from the canal each winter, for his famous dessert. | 院裡堆滿冰。老顧每年冬天鑿河冰，做他的冰點。
Tao left: Ice desserts! In winter? | 冰點！大冬天的？
Yun: Nervous people are hot people. Look at them out there, steaming. | 緊張的人身子熱。你看外頭那些，都在冒煙。
narrator dim: On the terrace, mothers fanned themselves in the snow, and fathers walked in circles. | 台上，當娘的在雪裡搧扇子，當爹的繞圈子走。
Tao: Then ice it is. Dun, can you pound ice? | 那就做冰點。大墩，你會搗冰嗎？
Dun right: Yes. | 會。
narrator dim: Dun took the hammer, and pounded the ice in the oven's bowl as fine as new snow. | 大墩拿起錘子，把缽裡的冰搗得像新雪一樣細。
Tao: Now one topping, or two, and then fruit and mint on the plate. | 再加一樣或兩樣料，盤上放果子和薄荷。
Yun right: Two at most. Three, and it's a fruit stall. | 最多兩樣。三樣就成水果攤了。
narrator dim: The first dessert went out. A mother ate it, and stopped fanning. | 第一碗冰點端出去。一位母親吃了，不搧扇子了。
Tao: One family done. Forty thousand to go. | 一家好了。還有四萬家。

chapter 1
backdrop goods 30
narrator: That night, behind the wall, Wen sat in his cell with one candle and no courage at all. | 夜裡，文硯坐在號房中，守著一根蠟燭，膽子全無。
Gu right: Psst. Neighbour. Is this your first time? You're breathing like a first time. | 噓，鄰居。頭一回？聽你喘氣像頭一回。
Wen left: It is my fifth. Who... who are you? | 第五回。你……你是誰？
Gu: Gu. I keep the Tower, across the square. This is my twenty-third. | 姓顧。對面望月台是我開的。這是我第二十三回。
Wen: Twenty-three! Sir, how do you bear it? | 二十三回！老先生，您怎麼受得了？
Gu: Bear it? I love it. Three days' peace. No customers, no pots, just me and the sages. | 受得了？我愛死了。清靜三天，只有我和聖人。
Wen: But... the failing? | 可是……落榜呢？
Gu: Oh, I fail beautifully. My essays get longer every time. | 喔，我落得可漂亮了。文章一回比一回長。
narrator dim: Wen thought of himself at seventy, in this cell, and his candle shook. | 文硯想到自己七十歲還坐在這間號房，蠟燭抖了抖。
Wen: Sir, a friend of mine is cooking in your kitchen at this moment. | 老先生，在下的朋友此刻就在您廚房裡做菜。
Gu: Is she? Did she find the key? Tell her the ice is in the yard. | 是嗎？她找到鑰匙了？跟她說冰在院子裡。
Wen: She will have found the ice before the key. | 她找到冰一定比找到鑰匙快。
Gu: Good. What have you got for supper, neighbour? | 很好。鄰居，你晚飯吃什麼？
Wen: Cold noodles, with the topping on the side. And a bun, for emergencies. | 涼麵，澆頭另裝。還有個包子，備急用。
Gu: I have a dry biscuit. I've had it since the last examination. | 我有塊乾餅。上一屆留下來的。
narrator hide: Wen passed half his noodles over the wall: against the rules, and his best deed that night. | 文硯隔牆遞過去半碗麵。犯規，卻是那晚最好的事。

chapter 2
backdrop 35
narrator: At noon Tao crossed the square with a basket, and found the gate guarded. | 中午阿桃提著籃子穿過廣場，發現大門有人把守。
Yan right: Halt! Food for candidates is handed in at noon, on Form Two Hundred and Twelve. | 站住！考生吃食午時遞送，須填兩百一十二號文書。
Tao left: Yan! It's you! What are you doing in the capital? | 嚴門官！是你！你怎麼到京城來了？
Yan: Promoted. They heard that nothing had got past me in six years. | 升官了。他們聽說六年來沒東西過得了我。
Yan: Now nothing gets into the examination hall. Except on Form Two Hundred and Twelve. | 如今什麼也進不了貢院。除非有兩百一十二號。
Tao: Have you got one? | 你有嗎？
Yan: I have nine hundred. I am the only man alive who can fill them in. | 我有九百份。天下只有我會填。
narrator dim: He filled one in, slowly and beautifully, and opened the basket. | 他一筆一畫慢慢填好，漂亮極了，然後打開籃子。
Yan: Noodles. Topping, separate. Very orderly. And what is this? | 麵。澆頭另裝，很有條理。這是什麼？
narrator dim: On top of a bun, in sesame seeds, Tao had written one word: "EAT". | 包子上，阿桃用芝麻寫了一個字：「吃」。
Yan: Writing in a candidate's food. It could be an answer. | 考生吃食裡夾帶字跡。可能是答案。
Tao: It is an answer. It's the answer to everything. | 它就是答案。什麼問題都能答。
narrator dim: Yan thought of every question he had ever been asked. It answered all of them. | 嚴門官想遍這輩子被問過的問題，竟個個都答得了。
Yan: ...Pass. | ……准。
Tao: Thank you, Yan! There's a bun for you too. No writing on it. | 謝謝嚴門官！也有你的包子，上面沒寫字。
Yan: Gifts are Form Forty. I shall inspect it instead, very thoroughly, down to the last bite. | 收禮是第四十號。本官改為查驗，查到最後一口。

chapter 3
backdrop 2
narrator: On the second day the families stopped fanning, and started worrying out loud. | 第二天，家屬不搧扇子了，改成大聲發愁。
narrator dim: One father had walked round the terrace so often that he had worn a path in the snow. | 有個父親繞著台子走，雪地都給他踩出一條路。
Tao left: Radish bowls! Hot ones! The cooker rests after each, so queue nicely! | 蘿蔔湯碗！熱的！鍋每煮一碗要歇一下，請排好隊！
Yun right: Don't make them queue. Worry's worse standing up. | 別叫他們排隊。站著發愁更難受。
Tao: Then... rice cakes! One pot fills every empty bowl at once. Nobody waits! | 那……餌塊！一鍋就把空碗全裝滿，誰也不用等！
narrator dim: The pot filled every bowl on every table. The worrying went quiet, and then slurpy. | 一鍋裝滿每桌的碗。發愁聲靜了，換成呼嚕喝湯聲。
Dun right: He's stopped walking. | 他不走了。
narrator dim: The father sat down, ate his bowl, and looked at the cells as if they were a view. | 那位父親坐下吃完一碗，望著號房，像在看風景。
Tao: Granny, why is waiting so much harder than doing? | 婆婆，為什麼等比做難那麼多？
Yun right: Because when you're doing, your hands have something to hold. | 因為做事的時候，手裡有東西拿。
Yun: So give them something to hold. A bowl will do. | 所以給他們點東西拿著。一只碗就行。
Tao: And you, Granny? All those years you couldn't taste, what did you hold? | 那婆婆你呢？嚐不出味道那幾年，你拿著什麼？
Yun: Ten blue bowls. I left them in other people's kitchens, one by one. | 十只藍碗。一只一只留在別人的廚房裡。
Tao: And now? | 那現在呢？
Yun: Now I've got you lot. You're heavier than bowls, and you talk more. | 現在拿著你們幾個。比碗重，話也多。
narrator hide: Across the square, forty thousand candidates held their brushes, and wrote. | 廣場對面，四萬考生握著筆，寫著。

chapter 4
backdrop goods 30
narrator: On the second morning the essay question was posted at the end of every row. | 第二天早上，作文題目貼在每排號房的盡頭。
Gu right: Neighbour! Can you read it from there? My eyes are twenty-three examinations old. | 鄰居！你那兒看得見嗎？我這雙眼睛考了二十三屆。
Wen left: "What does a ruler owe to the people?" | 「問：為政者當予民何物？」
Gu: Lovely. I shall write nine thousand words on it, all of them wrong. | 好題目。我要寫九千字，字字都錯。
narrator dim: Wen dipped his brush. He knew forty answers from the sages. The page stayed white. | 文硯蘸了墨。聖人的答案背得四十條，紙卻還白著。
Wen: Oh no. Oh no, no. It is happening. It is geese. | 糟了。糟了糟了。又來了。是鵝。
Gu: Geese? Where? | 鵝？哪裡？
narrator dim: Wen's hands shook. He reached into his basket, and found Dun's bun in its goose cloth. | 文硯手發抖，伸進籃子，摸到大墩那個鵝布包子。
narrator dim: He ate it slowly. It tasted of the Hearth: flour, and fire, and somebody glad to see him. | 他慢慢吃。是老灶房的味道：麵香、爐火、笑臉。
Wen: ...A fire. And somebody glad to see you. | ……一爐火。一個笑著迎你的人。
Gu: What's that, neighbour? | 鄰居，你說什麼？
Wen: The answer. A ruler owes the people what an inn owes its guests. | 答案。為政者欠百姓的，就是客棧欠客人的。
Wen: A warm fire, a fair bill, and lunch. No sage said it first. A cook did. | 暖爐、公道帳、午飯。這話不是聖人說的，是廚子。
narrator dim: The brush moved. It moved all day, and all evening, and the page was not white any more. | 筆動了。動了一整天、一整晚，紙再也不白了。
Gu: You're scratching away like a hen, neighbour. Is it going well? | 鄰居，你寫得像母雞刨地。順利嗎？
Wen: Sir, I believe it is going... well. I have never said that before. | 老先生，在下覺得……順利。這話在下從沒說過。

chapter 5
backdrop 35
narrator: On the second evening an old man in a plain grey coat climbed the Tower's steps. | 第二天傍晚，穿灰布袍的老人爬上望月台的台階。
Mo right: One ice dessert, please. With mint. And nothing else. | 一碗冰點，勞駕。加薄荷，別的都不要。
Yun left: You always did order like a monk, Mo. | 老墨，你點菜向來像和尚。
Mo: And you always did leave without saying goodbye, Yun. | 雲丫頭，你走向來不說再見。
narrator dim: Behind the counter, Tao dropped a spoon, and did not pick it up. | 櫃檯後的阿桃掉了一把湯匙，沒去撿。
Mo: Forty years I came to the Pearl every winter, in case you came back for an examination. | 四十年來我每年冬天去明珠樓，萬一你回來應試。
Yun: I never sat one. | 我又沒考過。
Mo: I know. It was a very stupid plan. I kept to it. | 我知道。這主意笨透了。我照樣守著。
Yun: They made you great cook, I hear. | 聽說他們讓你當了御廚。
Mo: They did. A hundred cooks, a hundred and eight dishes, and still nobody has lunch. | 是啊。一百個廚子，一百零八道菜，沒人吃午飯。
Yun: I can't taste any more, Mo. Not a grain of salt. | 老墨，我嚐不出味道了。一粒鹽都嚐不出。
Mo: I heard. I'm sorry. But the girl can. The beef was cut across the grain. | 聽說了。可那丫頭嚐得出。牛肉是逆紋切的。
Yun: I taught her that. She taught herself the rest. | 那是我教的。其他是她自己學的。
narrator dim: Mo finished his ice, every last flake, and stood up. | 老墨吃完冰，一片不剩，站起身來。
Mo: When the list is posted, bring her to the palace. I'd like to see her cook one meal. | 放榜那天，帶她進宮。我想看她做一頓飯。
Yun: She only cooks the one kind. You'll see. | 她只會做一種飯。你會知道的。

chapter 6
backdrop 35
narrator: On the third day it snowed so hard that the cells disappeared under it. | 第三天下起大雪，號房都埋在雪裡看不見了。
Tao left: It's freezing! Their ink will freeze! Wen's fingers will freeze! | 凍死了！墨會結冰！文硯的手指也會結冰！
Dun right: Soup. | 湯。
Tao: Soup! Hot radish soup, the hottest we can carry! Dun, you carry! | 湯！熱蘿蔔湯，越燙越好！大墩，你來扛！
narrator dim: Dun carried a pot of radish soup across the square, through snow up to his knees. | 大墩扛著一鍋蘿蔔湯穿過廣場，雪深到膝蓋。
Yan right: Halt. Soup is not on Form Two Hundred and Twelve. Only "food". | 站住。兩百一十二號上沒有湯，只有「吃食」。
Tao: Soup is food! | 湯就是吃食！
Yan: Soup is drink. Drink is Form Two Hundred and Thirteen. I have none left. | 湯是飲品。飲品是兩百一十三號。我用完了。
narrator dim: Dun set down the pot, and put a radish in each bowl: very large, very solid. | 大墩放下鍋，每碗放一塊蘿蔔，又大又實。
Dun left: Food. | 吃食。
narrator dim: Yan looked at the radish for a long time, and found it undeniably a food. | 嚴門官盯著蘿蔔看了很久，不得不承認這是吃食。
Yan: The soup is... attached to the radish. Pass. | 湯是……附在蘿蔔上的。准。
backdrop goods 30
narrator: In his cell, Wen wrapped both hands round the bowl, and set his inkstone on the lid. | 號房裡，文硯雙手捧著碗，把硯台擱在碗蓋上。
narrator dim: The ink thawed. The radish was enormous. It was the best soup he had ever had. | 墨化開了。蘿蔔大得嚇人。這是他喝過最好的湯。
Gu right: Neighbour, is that soup? I can smell radish through the wall. | 鄰居，那是湯嗎？隔著牆都聞到蘿蔔味。
Wen left: There is a great deal of radish. Pass your bowl, sir. | 蘿蔔多得很。老先生，碗遞過來。
Gu: Twenty-three examinations, and this is the first one with soup. | 考了二十三屆，這是頭一屆有湯喝。

chapter 7
backdrop 35
narrator: On the evening of the third day the gong sounded, and the gate opened. | 第三天傍晚鑼響了，大門開了。
narrator dim: Forty thousand candidates came out, blinking, inky, and very, very tired. | 四萬考生走出來，眨著眼，滿手墨，累得不成人形。
Tao left: Wen! WEN! Over here! Did you eat? Did you eat everything? | 文硯！文硯！這邊！吃了嗎？全吃完了嗎？
Wen right: Tao. I ate everything. I wrote everything. I... | 阿桃。在下全吃了，全寫了。在下……
narrator dim: Wen fell forward, very slowly, like a tree, and Dun caught him. | 文硯慢慢往前倒，像棵樹，大墩一把接住。
Dun left: Got him. | 接住了。
Wen: Dun. There were no geese. | 大墩。沒有鵝。
Dun: Good. | 好。
Gu right: So you're the cook! I smelled your soup for a whole day. Gu, of the Tower. | 你就是那廚子！你的湯我聞了一整天。望月台老顧。
Tao left: You're Gu! Your kitchen's lovely. We used up all the ice. Sorry. | 你就是顧老闆！廚房真好。冰都用光了，對不起。
Gu: Good! Ice is no use in a yard. Your friend wrote like a hen all day. I never heard such joy. | 好！冰放著也沒用。你朋友刨了一整天，真開心。
Tao: And you? How did yours go? | 那你呢？考得如何？
Gu: Terribly! Nine thousand words, and I forgot the question halfway. See you in three years! | 糟透了！九千字，寫到一半忘了題目。三年後見！
Wen right: Sir... I hope not. I mean, I hope we meet somewhere else. | 老先生……但願不是。在下是說，但願在別處見。
Gu right: Come to the Tower any day you like. Except examination days. I'm busy then. | 隨時來望月台。考試那幾天除外，我忙。
narrator hide: Wen slept for a day and a half, and woke up asking what the question had been. | 文硯睡了一天半，醒來第一句是：題目是什麼？

chapter 8
backdrop 1
narrator: The list would be posted in twenty days. Wen spent them counting things. | 二十天後放榜。這二十天，文硯都在數東西。
Wen left: The Tower has four thousand and six roof tiles. Gu has the figure as four thousand. | 望月台屋頂有四千零六片瓦。老顧記的是四千。
Tao right: Wen, sit down. Have an ice. | 文硯，坐下。吃碗冰。
Wen: I cannot sit. When I sit, I remember my essay. Did I write "benevolence" right? | 坐不住。一坐就想起文章。「仁」字在下寫對了嗎？
Tao: You've written it a thousand times! | 才四筆！你寫過一千遍了！
narrator dim: Wen wiped a table. Then he wiped it again. Then he wiped the one next to it, twice. | 文硯擦桌子。擦了又擦。再去擦隔壁那張，擦兩遍。
Tao: Wen, you've wiped that table for an hour. It's getting thinner. | 文硯，那張桌子你擦了半個時辰，都擦薄了。
Wen: ...Tao, that is what I said to you at the Hearth, before all this began. | ……阿桃，這話是在下當年在老灶房對你說的。
Tao: I know. It was true then, too. | 我知道。那時候也是真的。
Yun right: Wen. Whatever the list says, you've already done the hard part. | 文硯。不管榜上寫什麼，難的那段你已經做完了。
Wen: Which part, Madam? | 哪一段，老夫人？
Yun: You went back in. Five times. Most people stop at one. | 你又走進去了。五次。多數人一次就不去了。
Dun right: And you ate the bun. | 還吃了包子。
Wen: I did, Dun. I have kept the goose. | 吃了，大墩。鵝在下還留著。
narrator dim: On the twentieth night nobody slept. Not even the Tower's cat, and it had no candidate. | 第二十夜誰也沒睡。連貓都沒睡，牠又沒考。
Wen: Tomorrow I shall know. Tao, please cook something very large for breakfast. | 明天就知道了。阿桃，早飯請做得很大份。

chapter 9
backdrop 35
narrator: At dawn on the twenty-first day a long red list went up on the examination hall's wall. | 第二十一天清晨，一張長長的紅榜貼上貢院的牆。
narrator dim: Forty thousand people arrived to read it, all at the same moment. | 四萬人同時趕來看榜。
Wen left: I cannot see it. I cannot see the wall. I can see a great many hats. | 看不見。牆都看不見。只看得見一大片帽子。
Dun right: I can. | 我看得見。
Wen: Dun! Can you read it? | 大墩！你能讀嗎？
Dun: Slowly. | 慢慢讀。
Yan right: Make way! Palace business! Is there a cook here called Tao? | 讓開！宮裡的事！這裡有沒有個叫阿桃的廚子？
Tao left: Me! Yan, what's happened? Is it Wen? | 我！嚴門官，怎麼了？是文硯的事？
Yan: A summons from the palace kitchen. It is Form One. I have never seen a Form One. | 御膳房的傳召。第一號文書。本官從沒見過第一號。
Yan: "The great cook asks for the girl who cooks lunch, and her granny. Today." | 「御廚請會做午飯的姑娘和她婆婆，今日入宮。」
Tao: Today? But the list! Wen's on it, or he isn't! | 今天？可是榜！文硯在上面，或者不在！
Yun right: The list will keep; it's paper. The palace won't; it's an emperor. | 榜跑不掉，是紙。宮裡等不得，那是皇上。
Wen left: Go, Tao. Dun and I will read it. At Dun's pace it may take us until noon. | 去吧。我們來看。照大墩的速度，要看到中午。
Tao right: Then you'll need lunch. Here. Two buns each. One's for if you're on it. | 那你們要吃午飯。一人兩個包子，一個中了吃。
Wen: And the other? | 另一個呢？
Tao: The other's for if you're not. They're the same bun. That's the point. | 另一個沒中吃。兩個一模一樣，這就是重點。
